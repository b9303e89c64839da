#pragma once
// The automatic backup of a base: how often (in hours), where, and the
// counter and date of the last backup.

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

using TDateTime = double;

struct TypeParametresSauvegarde {
    bool SauvegardeActive = false;
    int32_t FrequenceSauvegarde = 0;
    QString RepertoireSauvegarde;
    int32_t CompteurDerniereSauvegarde = 0;
    TDateTime DateDerniereSauvegarde = 0;
    bool operator==(const TypeParametresSauvegarde&) const = default;
};

} // namespace vsm
