#pragma once
// The six official grading periods (three trimesters, two semesters, the
// year), registered as the loading of a base does.

#include "model/tables/TableAmb_PeriodeNotation.h"

#include <array>
#include <map>
#include <string>

namespace vsm::essai {

// Numbers by label, in the order trimesters, semesters, year.
inline std::map<std::string, uint32_t> CreerPeriodesOfficielles(
    TXiPeriodeNotation& APeriodes, const std::array<const char*, 6>& ALibelles = {"T1", "T2", "T3", "S1", "S2", "A"}) {
    using GN = TypeGenreNotation;
    using TNC = TypeNotationTrimestrielle;
    using SNC = TypeNotationSemestrielle;
    struct Ligne {
        TypeOrigineCreationPeriodeNotation Origine;
        TypePeriodeDeNotation Infos;
    };
    const Ligne lignes[] = {
        {OCPN_Pre_Trimestre1, {GN::Trimestrielle, TNC::Trimestre1, SNC::Semestre1}},
        {OCPN_Pre_Trimestre2, {GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre1}},
        {OCPN_Pre_Trimestre3, {GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}},
        {OCPN_Pre_Semestre1, {GN::Semestrielle, TNC::Trimestre1, SNC::Semestre1}},
        {OCPN_Pre_Semestre2, {GN::Semestrielle, TNC::Trimestre1, SNC::Semestre2}},
        {OCPN_Pre_Annuelle, {GN::Annuelle, TNC::Trimestre1, SNC::Semestre1}},
    };
    std::map<std::string, uint32_t> numeros;
    for (int rang = 0; rang < 6; ++rang) {
        TypePeriodeNotation p;
        APeriodes.InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelles[size_t(rang)]);
        p.OrigineCreation = lignes[rang].Origine;
        p.InfosPeriodeNotation = lignes[rang].Infos;
        const uint32_t n = APeriodes.Creer(p);
        APeriodes.ProtegerArticle(n);
        APeriodes.AjouterPeriodePredefinie(n);
        APeriodes.SetNumeroPeriodeOfficielle(n, TypeGenrePeriodeNotationStd(rang));
        numeros[ALibelles[size_t(rang)]] = n;
    }
    return numeros;
}

} // namespace vsm::essai
