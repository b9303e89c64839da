#pragma once
// Counts of the users of a web space who connected, per day of a month and
// per month, for the web-use histograms.

#include "model/tables/decl/PublicationInternet.h"
#include "store/xi/BaseXi.h"

#include <array>
#include <utility>

namespace vsm {

class TParametresAnnee;
class TXiStatsUtilisateurInternet;

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
public:
    // Per day 1 to 31 (index 0 is day 1).
    using TypeConnexionsParJour = std::array<int32_t, 31>;
    // Per month 1 to 12 (index 0 is January).
    using TypeConnexionsParMois = std::array<std::pair<int32_t, int32_t>, 12>;

    TRequetesStatsUtilisateurInternet(TBaseXi* ABase, TXiStatsUtilisateurInternet* AXiStats,
                                      TParametresAnnee* AParametresAnnee);

    // For each day, the records of the space connected that day of month
    // AMois (13 is January again; 0 or below counts nothing).
    TypeConnexionsParJour ConnexionsParJour(TypeGenreEspace AEspace, int32_t AMois) const;
    // For each month: first the total of connection days (ATotalJours) or the
    // number of records with a connection that month, then the whole number
    // of days per connected record (0 when none connected).
    TypeConnexionsParMois ConnexionsParMois(TypeGenreEspace AEspace, bool ATotalJours) const;

private:
    TCardinalDynArray NumerosDeLEspace(TypeGenreEspace AEspace) const;

    TXiStatsUtilisateurInternet* FXiStats;
    TParametresAnnee* FParametresAnnee;
};

} // namespace vsm
