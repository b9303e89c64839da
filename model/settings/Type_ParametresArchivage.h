#pragma once
// The automatic archiving of a base: when, how many archives are kept, where,
// and what goes into them besides the base.

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

using TDateTime = double;

struct TypeParametresArchivage {
    bool ArchivageActif = false;
    TDateTime HeureArchivage = 0; // time of day
    uint32_t NombreArchives = 0;
    QString RepertoireArchivage;
    TDateTime DateProchainArchivage = 0;
    bool AvecPhoto = false;
    bool AvecDocJoint = false;
    bool AvecLettreType = false;
    bool operator==(const TypeParametresArchivage&) const = default;
};

} // namespace vsm
