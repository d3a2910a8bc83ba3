#pragma once

#include "nec/reason.h"

// What is wrong with the reason a refusal gives, or null when nothing is: it
// must say why, and the engine's words it quotes go on screen as they are, so
// they must hold no control character.
inline const char* reasonFault(const kelvane::nec::Reason& why)
{
    if (!why.isSet())
        return "a failure without a reason";
    for (const QString& text : why.texts)
        for (const QChar c : text)
            if (c.unicode() < 32 || c.unicode() == 127)
                return "a quoted text with a control character";
    return nullptr;
}
