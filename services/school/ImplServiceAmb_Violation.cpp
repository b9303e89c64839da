#include "services/school/ImplServiceAmb_Violation.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationViolationCours.h"
#include "model/tables/TableAmb_Violation.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceViolation::TServiceViolation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                     TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FViolations(ABase->Xi<TXiViolation>()),
      FRelations(ABase->Xi<TXiRelationViolationCours>()), FCours(ABase->Xi<TXiCours>()) {}

void TServiceViolation::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceViolation>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), ATable);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree", &FViolations);
    numero("CreerRelationCoursSurModele", "ANumeroCree", &FRelations);
    numero("ModifierSurModele", "ANumeroViolation", &FViolations);
    numero("ModifierRelationCoursSurModele", "ANumeroRelationViolationCours", &FRelations);
    numero("SupprimerRelationCours", "ANumeroRelationViolationCours", &FRelations);
    numero("Supprimer", "ANumeroViolation", &FViolations);
    AjouterProxyGenerique(info, 10);
}

void TServiceViolation::CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
    ANumeroCree = FViolations.Creer(AViolation);
}

// The parent course must be known before the references are checked: the
// relation may not point to no parent course.
void TServiceViolation::PreparerRelation(TypeRelationViolationCours& ARelation) {
    TypeCours cours;
    FCours.LireArticle(ARelation.FNumeroCours, cours);
    ARelation.FNumeroCoursPere = cours.NumeroCoursPere;
    if (ARelation.FContribution.FNumeroCompliceEsclave != 0) {
        FCours.LireArticle(ARelation.FContribution.FNumeroCompliceEsclave, cours);
        ARelation.FContribution.FNumeroPereDeCompliceEsclave = cours.NumeroCoursPere;
    }
    FRelations.VerifierReferences(&ARelation);
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) {
    PreparerRelation(ARelation);
    ANumeroCree = FRelations.Creer(ARelation);
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
    FViolations.VerifierArticle(ANumeroViolation);
    FViolations.Modifier(ANumeroViolation, AViolation);
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours& ARelation) {
    FRelations.VerifierArticle(ANumeroRelationViolationCours);
    PreparerRelation(ARelation);
    FRelations.Modifier(ANumeroRelationViolationCours, ARelation);
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
    FRelations.VerifierArticle(ANumeroRelationViolationCours);
    FRelations.Supprimer(ANumeroRelationViolationCours);
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
    FViolations.VerifierArticle(ANumeroViolation);
    ExecuterEnTransaction([&] {
        TCardinalDynArray relations;
        FRelations.GetNumerosDeLaViolation(ANumeroViolation, relations);
        for (const uint32_t relation : relations)
            SupprimerRelationCours(relation);
        FViolations.Supprimer(ANumeroViolation);
    });
}

} // namespace vsm
