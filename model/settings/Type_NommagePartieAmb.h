#pragma once
// How class parts are named when they are created: prefixes, the
// names of the usual parts and of their partitions. Each member has the short
// name under which a change records it.

#include <QtCore/QString>

namespace vsm {

// Appended to the default prefix and suffix: the place of the class part's number.
inline constexpr char16_t cMarqueNumeroPartie[] = u"&#";

struct TypeNommagePartie {
    bool FPrefixerAvecClasse = true;
    bool FPrefixerAvecMatiere = true;
    QString FPrefixeStd;
    QString FNomPartieFille;
    QString FNomPartieGarcon;
    QString FNomPartie1Tiers;
    QString FNomPartie2Tiers;
    QString FPartitionDedoublement;
    QString FPartitionUnTiersDeuxTiers;
    QString FPartitionGarconsFilles;
    QString FPartitionArbitraire;
    bool FPrefixerPartiesDblAvecClasse = true;
    QString FSuffixePartiesDbl;

    bool operator==(const TypeNommagePartie&) const = default;

    // The naming of a new base.
    static TypeNommagePartie ParDefaut();
};

} // namespace vsm
