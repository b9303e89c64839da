#include "model/queries/Requetes_StatsUtilisateurInternet.h"

#include "model/tables/TableAmb_StatsUtilisateurInternet.h"

namespace vsm {

TRequetesStatsUtilisateurInternet::TRequetesStatsUtilisateurInternet(TBaseXi* ABase,
                                                                     TXiStatsUtilisateurInternet* AXiStats,
                                                                     TParametresAnnee* AParametresAnnee)
    : TRequetesXi(ABase), FXiStats(AXiStats), FParametresAnnee(AParametresAnnee) {}

TCardinalDynArray TRequetesStatsUtilisateurInternet::NumerosDeLEspace(TypeGenreEspace AEspace) const {
    TypeStatsUtilisateurInternet cle;
    cle.Espace = AEspace;
    return FXiStats->IndexEspace()->ChercherNumeros(cle, 1);
}

TRequetesStatsUtilisateurInternet::TypeConnexionsParJour
TRequetesStatsUtilisateurInternet::ConnexionsParJour(TypeGenreEspace AEspace, int32_t AMois) const {
    TypeConnexionsParJour compteurs{};
    // 13 is January again; 0 and below name no month and count nothing.
    const int32_t mois = (AMois - 1) % 12 + 1;
    TypeStatsUtilisateurInternet s;
    for (const uint32_t n : NumerosDeLEspace(AEspace)) {
        if (!FXiStats->LireArticleSiExiste(n, s))
            continue;
        for (int32_t jour = 1; jour <= 31; ++jour)
            if (s.Connexion.GetJourDuMois(mois, jour))
                ++compteurs[std::size_t(jour - 1)];
    }
    return compteurs;
}

TRequetesStatsUtilisateurInternet::TypeConnexionsParMois
TRequetesStatsUtilisateurInternet::ConnexionsParMois(TypeGenreEspace AEspace, bool ATotalJours) const {
    std::array<int32_t, 12> jours{};
    std::array<int32_t, 12> utilisateurs{};
    TypeStatsUtilisateurInternet s;
    for (const uint32_t n : NumerosDeLEspace(AEspace)) {
        if (!FXiStats->LireArticleSiExiste(n, s))
            continue;
        for (int32_t mois = 1; mois <= 12; ++mois) {
            int32_t nombre = 0;
            for (int32_t jour = 1; jour <= 31; ++jour)
                if (s.Connexion.GetJourDuMois(mois, jour))
                    ++nombre;
            jours[std::size_t(mois - 1)] += nombre;
            if (nombre > 0)
                ++utilisateurs[std::size_t(mois - 1)];
        }
    }
    TypeConnexionsParMois resultat{};
    for (std::size_t i = 0; i < 12; ++i) {
        resultat[i].first = ATotalJours ? jours[i] : utilisateurs[i];
        resultat[i].second = utilisateurs[i] != 0 ? jours[i] / utilisateurs[i] : 0;
    }
    return resultat;
}

} // namespace vsm
