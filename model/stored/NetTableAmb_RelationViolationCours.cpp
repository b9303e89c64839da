#include "model/stored/NetTableAmb_RelationViolationCours.h"

#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "model/tables/TableAmb_Violation.h"

namespace vsm {

namespace {

// The parent of the course, the course itself when it has none; 0 for none.
uint32_t CoursPere(TBaseXi* ABase, uint32_t ANumeroCours) {
    if (ANumeroCours == 0)
        return 0;
    auto* relations = ABase ? static_cast<TXiRelationCours*>(TableNetDansBase<TXiRelationCours>(ABase)) : nullptr;
    return relations ? relations->GetCoursPere(ANumeroCours) : ANumeroCours;
}

} // namespace

void TNetRelationViolationCours::ConvertirNetEnType(const TypeNetRelationViolationCours& ASource,
                                                    TypeRelationViolationCours& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    TNetRelationViolationCours_Base::ConvertirNetEnType(ASource, ADestination, AErreur, AGenre);
}

void TNetRelationViolationCours::ConvertirTypeEnNet(const TypeRelationViolationCours& ASource,
                                                    TypeNetRelationViolationCours& ADestination, IPtr<IErreur>& AErreur,
                                                    uint32_t ANumero, uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression) {
        ADestination.Ident = ASource.Ident;
        return;
    }
    TNetRelationViolationCours_Base::ConvertirTypeEnNet(ASource, ADestination, AErreur, ANumero, AGenre);
}

void TNetRelationViolationCours::CompleterLecture(const TypeNetRelationViolationCours& ASource,
                                                  TypeRelationViolationCours& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    TXiClientServeur_* cours = TableNetDansBase<TXiCours>(BaseXi());
    ADestination.FNumeroCours = ConvertirIdentEnNumero(cours, ASource.FIdentCours, true, 0, false, AErreur, Xi());
    ADestination.FNumeroViolation = ConvertirIdentEnNumero(TableNetDansBase<TXiViolation>(BaseXi()),
                                                           ASource.FIdentViolation, true, 0, false, AErreur, Xi());
    TypeContributionViolation& contribution = ADestination.FContribution;
    contribution.FNumeroCompliceEsclave =
        ConvertirIdentEnNumero(cours, ASource.FNetContribution.FIdentCompliceEsclave, false, 0, false, AErreur, Xi());
    contribution.FDomaineContribue = ASource.FNetContribution.FDomaineContribue;
    contribution.FQuantiteContribuee = ASource.FNetContribution.FQuantiteContribuee;
    ADestination.FNumeroCoursPere = CoursPere(BaseXi(), ADestination.FNumeroCours);
    contribution.FNumeroPereDeCompliceEsclave = CoursPere(BaseXi(), contribution.FNumeroCompliceEsclave);
}

void TNetRelationViolationCours::CompleterEcriture(const TypeRelationViolationCours& ASource,
                                                   TypeNetRelationViolationCours& ADestination, IPtr<IErreur>& AErreur,
                                                   uint8_t) {
    TXiClientServeur_* cours = TableNetDansBase<TXiCours>(BaseXi());
    ADestination.FIdentCours = ConvertirNumeroEnIdent(cours, ASource.FNumeroCours, true, 0, false, AErreur, Xi());
    ADestination.FIdentViolation = ConvertirNumeroEnIdent(TableNetDansBase<TXiViolation>(BaseXi()),
                                                          ASource.FNumeroViolation, true, 0, false, AErreur, Xi());
    ADestination.FNetContribution.FIdentCompliceEsclave =
        ConvertirNumeroEnIdent(cours, ASource.FContribution.FNumeroCompliceEsclave, false, 0, false, AErreur, Xi());
    ADestination.FNetContribution.FDomaineContribue = ASource.FContribution.FDomaineContribue;
    ADestination.FNetContribution.FQuantiteContribuee = ASource.FContribution.FQuantiteContribuee;
}

} // namespace vsm
