#pragma once

#include <QLineEdit>

#include <optional>

// What the decimal and the digits field share: Enter moves the focus on, the
// warning beep, the caret bookkeeping at key, click and focus entry, the last
// accepted text, and the mapping of Qt key events to single character codes.
//
// Users of a field connect to its changed() signal (declared by each field),
// never to QLineEdit::textChanged: textChanged also reports texts the field
// refuses and puts back.
class TEntryField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool EnterKey READ EnterKey WRITE setEnterKey)
    Q_PROPERTY(bool WarningTone READ WarningTone WRITE setWarningTone)

public:
    explicit TEntryField(QWidget* parent = nullptr);

    bool EnterKey() const { return FEnterKey; }
    void setEnterKey(bool on) { FEnterKey = on; }
    bool WarningTone() const { return FWarningTone; }
    void setWarningTone(bool on) { FWarningTone = on; }

    // Character codes of the key step (one 8-bit code per typed character).
    static constexpr char CtrlC = 3, Backspace = 8, Enter = 13, CtrlV = 22, CtrlX = 24;
    static constexpr char Escape = 27;

    // The one code a key event stands for, so that copy, paste, cut, Backspace
    // and Enter look the same on every platform; -1 for an event that carries
    // no character (arrows, Delete, Home, End, Tab, Ctrl with a non-letter) or
    // only characters outside ASCII, which neither field takes: such a key is
    // refused before the line edit sees it.
    static int keyCodeOf(const QKeyEvent* event);

    // True while the user's own keystroke (typing, deleting, undo, redo; not a
    // paste) is changing the text: a value the user is still typing may be a
    // step on the way to the one meant.
    bool isUserTyping() const { return m_typing; }

signals:
    // The focus has left the field for another control (not for a menu or
    // another application), after the field has put its text in shape.
    void left();

protected:
    // The key step: K is the typed character's code, by reference; leaving 0
    // discards the key. Called with FSavedCaret already stored.
    virtual void keyStep(char& K) = 0;
    // The change step: run after every change of the text, whatever its cause,
    // except while a form description loads.
    virtual void changeStep() = 0;

    void warn();                  // beeps when WarningTone is on
    void moveFocusToNextControl(); // Enter: the next tab-stop control of the active window
    void restoreLastGoodText();    // puts FLastGoodText back, nested validation included
    // With EnterKey on, an Enter (K == Enter) is discarded and moves the focus on.
    void enterMovesFocus(char& K);
    // The caret as the bookkeeping counts it: the start of the selection if any.
    int caret() const;

    // Losing the focus to a context menu or to another application is no exit
    // from the field, and getting it back from there is no entry.
    static bool isLentFocus(Qt::FocusReason reason);

    // Pastes the clipboard at the caret, cut to the room maxLength() leaves.
    void pasteClipboard();

    void keyPressEvent(QKeyEvent* event) override;
    // An input method's commit of one character is a typed key, screened as one.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QString FLastGoodText;
    int FSavedCaret = 0;

private:
    // The text and the selection a keystroke started from, while it is handled.
    struct KeystrokeStart {
        QString text;
        int selectionStart = 0;
        int selectionLength = 0;
    };

    void textHasChanged();
    KeystrokeStart keystrokeStart() const;
    // Select all, undo and redo, as the context menu offers them; false for
    // any other key.
    bool editingShortcut(QKeyEvent* event);
    void typeKey(QKeyEvent* event);

    bool FEnterKey = true;
    bool FWarningTone = true;
    bool FFocusLent = false;
    bool m_typing = false;
    std::optional<KeystrokeStart> m_keystroke;
};

