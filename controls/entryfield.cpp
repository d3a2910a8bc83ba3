#include "controls/entryfield.h"

#include "controls/beep.h"
#include "controls/clipboardtext.h"
#include "controls/formloading.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>

namespace {

// A key that types characters, one of them outside ASCII, which neither field
// takes. Ctrl alone types nothing; Ctrl with Alt may be AltGr, which does.
bool typesBeyondAscii(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
        return false;
    bool beyond = false;
    for (const uint c : text.toUcs4()) {
        if (!QChar::isPrint(char32_t(c)))
            return false;
        beyond = beyond || c >= 128;
    }
    return beyond;
}

} // namespace

TEntryField::TEntryField(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every edit, typed or assigned, reaches changeStep() through this one
    // connection. textChanged is emitted at once and only when the text really
    // differs, also for a setText made from inside the change step: exactly
    // the nesting that restoring a refused text relies on.
    connect(this, &QLineEdit::textChanged, this, &TEntryField::textHasChanged);
}

void TEntryField::textHasChanged()
{
    // The texts the form description gives while the window is being built
    // are not edits: no change step, and no handler called on a half-built window.
    if (kelvane::FormLoading::active())
        return;
    changeStep();
}

int TEntryField::keyCodeOf(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        return CtrlC;
    if (event->matches(QKeySequence::Paste))
        return CtrlV;
    if (event->matches(QKeySequence::Cut))
        return CtrlX;

    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Escape:
        return Escape;
    default:
        break;
    }

    // Ctrl with a letter is that letter's control code on every keyboard;
    // Ctrl with anything else types nothing. Ctrl+Alt is left alone: on some
    // keyboards it is AltGr, which types ordinary characters.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        return -1;
    }

    const QString text = event->text();
    if (text.size() == 1 && text.front().unicode() >= 32 && text.front().unicode() < 127)
        return text.front().unicode();
    return -1;
}

int TEntryField::caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TEntryField::typeKey(QKeyEvent* event)
{
    const QScopedValueRollback<bool> typing(m_typing, true);
    QLineEdit::keyPressEvent(event);
}

bool TEntryField::editingShortcut(QKeyEvent* event)
{
    // Ctrl+Shift+Z is redo on every platform, whatever else the platform binds.
    const bool redo = event->matches(QKeySequence::Redo)
                      || (event->key() == Qt::Key_Z
                          && (event->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier));
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Undo) || redo) {
        // The text it brings back goes through the change step like any edit.
        if (!isReadOnly()) {
            const QScopedValueRollback<bool> typing(m_typing, true);
            redo ? QLineEdit::redo() : QLineEdit::undo();
        }
    } else {
        return false;
    }
    event->accept();
    return true;
}

TEntryField::KeystrokeStart TEntryField::keystrokeStart() const
{
    return {text(), caret(), selectionLength()};
}

void TEntryField::keyPressEvent(QKeyEvent* event)
{
    if (editingShortcut(event))
        return;
    const QScopedValueRollback<std::optional<KeystrokeStart>> keystroke(m_keystroke, keystrokeStart());
    const int code = keyCodeOf(event);
    if (code < 0 && typesBeyondAscii(*event)) {
        // Refused like any other character the key step refuses: the line
        // edit never sees it, so it cannot take the selection with it.
        FSavedCaret = caret();
        warn();
        event->accept();
        return;
    }
    if (code < 0) {
        typeKey(event);
        return;
    }
    FSavedCaret = caret();
    char K = static_cast<char>(code);
    keyStep(K);
    if (K == 0) {
        event->accept();
        return;
    }
    if (K == CtrlV && event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    typeKey(event);
}

// Many desktops type through an input method, which hands a typed character
// over as a commit instead of a key. One character committed with nothing
// being composed is a keystroke and is screened as one: a refused character
// leaves the text, the selection and the caret as they were. Anything longer
// goes in as a paste does, and the change step judges it.
void TEntryField::inputMethodEvent(QInputMethodEvent* event)
{
    const QList<uint> typed = event->commitString().toUcs4();
    const bool keystroke = typed.size() == 1 && QChar::isPrint(char32_t(typed.front()))
                           && event->preeditString().isEmpty() && event->replacementLength() == 0;
    if (!keystroke) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QScopedValueRollback<std::optional<KeystrokeStart>> start(m_keystroke, keystrokeStart());
    FSavedCaret = caret();
    char K = 0;
    if (typed.front() < 128) {
        K = static_cast<char>(typed.front());
        keyStep(K);
    } else {
        warn();
    }
    if (K != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // What was being composed goes away; the refused character stays out.
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    event->accept();
}

// Text longer than the room left by maxLength() is cut here rather than by the
// line edit, whose own cutting costs time in the square of the length: a
// pasted megabyte would stall the window for a tenth of a second.
void TEntryField::pasteClipboard()
{
    if (isReadOnly())
        return;
    const QString clip = kelvane::clipboardText();
    if (clip.isEmpty() && !hasSelectedText())
        return;
    const qsizetype room = maxLength() - text().size() + selectedText().size();
    insert(clip.left(std::max<qsizetype>(room, 0)));
}

void TEntryField::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste is the action wired to QLineEdit::paste; it is rewired
    // to the paste that cuts to the room first. Qt makes that connection by
    // signature, so only a disconnect by signature finds it.
    for (QAction* action : menu->actions()) {
        const bool wasPaste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
                              || disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (wasPaste)
            connect(action, &QAction::triggered, this, &TEntryField::pasteClipboard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEntryField::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A drop inserts at the drop point without replacing the selection.
    const qsizetype room = std::max<qsizetype>(maxLength() - text().size(), 0);
    if (!data || !data->hasText() || data->text().size() <= room) {
        QLineEdit::dropEvent(event);
        return;
    }
    auto cut = std::make_unique<QMimeData>();
    cut->setText(data->text().left(room));
    QDropEvent shortened(event->position(), event->possibleActions(), cut.get(),
                         event->buttons(), event->modifiers(), event->type());
    shortened.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&shortened);
    event->setDropAction(shortened.dropAction());
    event->setAccepted(shortened.isAccepted());
}

void TEntryField::enterMovesFocus(char& K)
{
    if (K != Enter || !FEnterKey)
        return;
    K = 0;
    moveFocusToNextControl();
}

void TEntryField::moveFocusToNextControl()
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    QWidget* from = window->focusWidget();
    if (!from)
        from = window;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        if (!w->isEnabled() || !w->isVisible())
            continue;
        // A widget that hands its focus on to another is skipped like Tab does.
        if (w->focusProxy())
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void TEntryField::warn()
{
    if (FWarningTone)
        kelvane::beep();
}

void TEntryField::restoreLastGoodText()
{
    setText(FLastGoodText);
    // A keystroke over a selection whose text is refused leaves the selection
    // as it found it, so that the next key still replaces it rather than
    // landing in front of the old text; the caret is at its start, where the
    // key step counted it.
    if (m_keystroke && m_keystroke->selectionLength > 0 && text() == m_keystroke->text) {
        setSelection(m_keystroke->selectionStart + m_keystroke->selectionLength, -m_keystroke->selectionLength);
    } else {
        // Read only now: a nested pass that met a partial text has moved it.
        setCursorPosition(FSavedCaret);
    }
    warn();
}

bool TEntryField::isLentFocus(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

void TEntryField::focusInEvent(QFocusEvent* event)
{
    const bool returning = FFocusLent && isLentFocus(event->reason());
    FFocusLent = false;
    if (returning) {
        QLineEdit::focusInEvent(event);
        return;
    }

    FLastGoodText = text();
    FSavedCaret = caret();
    QLineEdit::focusInEvent(event);

    // The line edit itself selects all only for Tab, Backtab and shortcuts;
    // the field does so for every entry that is not a click, so the first
    // field of a window comes up selected too.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && !hasSelectedText())
        selectAll();
}

void TEntryField::focusOutEvent(QFocusEvent* event)
{
    FFocusLent = isLentFocus(event->reason());
    QLineEdit::focusOutEvent(event);
    if (!FFocusLent)
        emit left();
}

void TEntryField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    FSavedCaret = caret();
}
