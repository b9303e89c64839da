#include "model/tables/TableAmb_RelationPeriodeNotationService.h"

#include "platform/rtl/Format.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationPeriodeNotationService_Base::ChercherParPeriodeEtService(uint32_t ANumeroPeriode,
                                                                            uint32_t ANumeroService) const {
    TypeRelationPeriodeNotationService cle;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    cle.NumeroService = ANumeroService;
    return FIndexNumeroPeriodeNotationNumeroService->ChercherPremier(cle, 2);
}

void TXiRelationPeriodeNotationService_Base::ListerRelationsDePeriode(uint32_t ANumeroPeriode,
                                                                      TCardinalDynArray& ANumeros) const {
    TypeRelationPeriodeNotationService cle;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    ANumeros = FIndexNumeroPeriodeNotationNumeroService->ChercherNumeros(cle, 1);
}

void TXiRelationPeriodeNotationService_Base::ListerRelationsDeService(uint32_t ANumeroService,
                                                                      TCardinalDynArray& ANumeros) const {
    TypeRelationPeriodeNotationService cle;
    cle.NumeroService = ANumeroService;
    ANumeros = FIndexNumeroServiceNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

void TXiRelationPeriodeNotationService_Base::ListerPeriodesDeService(uint32_t ANumeroService,
                                                                     TCardinalDynArray& APeriodes) const {
    TCardinalDynArray relations;
    ListerRelationsDeService(ANumeroService, relations);
    std::vector<uint32_t> periodes;
    for (uint32_t n : relations)
        periodes.push_back(Contenu(n)->NumeroPeriodeNotation);
    APeriodes = TCardinalDynArray(std::span<const uint32_t>(periodes));
}

uint32_t TXiRelationPeriodeNotationService::ChercherRelationService(uint32_t ANumeroPeriode,
                                                                    uint32_t ANumeroService) const {
    if (FXiService->EstServiceDeGroupeDansClasse(ANumeroService))
        ANumeroService = FXiService->GetNumeroServiceDuGroupe(ANumeroService);
    return ChercherParPeriodeEtService(ANumeroPeriode, ANumeroService);
}

int32_t TXiRelationPeriodeNotationService::GetNombreECTS(uint32_t ANumeroPeriode, uint32_t ANumeroService) const {
    if (ANumeroPeriode == 0)
        return 0;
    const uint32_t n = ChercherRelationService(ANumeroPeriode, ANumeroService);
    return n ? Contenu(n)->NombreECTS : 0;
}

void TXiRelationPeriodeNotationService::ECTSEnTexte(int32_t AValeur, QString& ATexte) {
    ATexte = FormatFloat(QStringLiteral("0.###"), ECTSEnReel(AValeur));
}

void TXiRelationPeriodeNotationService::ECTSEnTexte(int32_t AValeur, QString& ATexte,
                                                    const TFormatSettings& ASettings) {
    ATexte = FormatFloat(QStringLiteral("0.###"), ECTSEnReel(AValeur), ASettings);
}

int64_t TXiRelationPeriodeNotationService::ReelEnECTS(double AValeur) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    // A value no 64-bit integer holds would make the conversion undefined:
    // NaN gives 0, the rest stops at the nearest bound.
    const double r = std::nearbyint(AValeur * 1000.0);
    if (std::isnan(r))
        return 0;
    if (r >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (r <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return int64_t(r);
}

void TXiRelationPeriodeNotationService::InitialiserArticleVide(TypeRelationPeriodeNotationService& AArticle) {
    TXiRelationPeriodeNotationService_Base::InitialiserArticleVide(AArticle);
    AArticle.PeriodeActive = true;
    AArticle.AvecBonus = false;
    AArticle.CoefficientService = 256;
    AArticle.CoefficientNoteHaute = 256;
    AArticle.CoefficientNoteBasse = 256;
    AArticle.Arrondi = Type_Arrondi::PasDArrondi;
    AArticle.ArrondiMoyClasseGroupe = Type_Arrondi::PasDArrondi;
}

} // namespace vsm
