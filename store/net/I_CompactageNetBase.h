#pragma once
// The compaction of a base file of an older layout whose command sections the
// current program cannot replay: the whole file is converted and rewritten in
// place, after which the base is opened again.

#include "core/options/Version.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QString>

namespace vsm {

struct IProgression;

struct ICompactageNetBase : IInterface {
    static constexpr TGUID IID = "{8A1D5F4C-6F33-4F1B-85EC-7EF704F7667B}"_guid;
    // True when the file at AChemin was rewritten in the current layout.
    virtual bool Compacter(const QString& AChemin, uint8_t AGenreProduit, IProgression* AProgression,
                           const TypeVersion& AVersionFichier) = 0;
};

} // namespace vsm
