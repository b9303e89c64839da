#include "services/structure/ImplServiceAmb_RelationPeriodeNotationClasse.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "services/structure/ServicesStructure.h"

#include <cmath>

namespace vsm {

namespace {

// The official period a grading period stands for, from its grading kind.
TypePeriodeNotationOfficielle PeriodeOfficielleDe(const TypePeriodeDeNotation& AInfos) {
    using P = TypePeriodeNotationOfficielle;
    switch (AInfos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (AInfos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1)
            return P::PremierTrimestre;
        if (AInfos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2)
            return P::SecondTrimestre;
        return P::TroisiemeTrimestre;
    case TypeGenreNotation::Semestrielle:
        return AInfos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? P::PremierSemestre
                                                                                  : P::SecondSemestre;
    default:
        return P::PeriodeContinue;
    }
}

} // namespace

TServiceRelationPeriodeNotationClasse::TServiceRelationPeriodeNotationClasse(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FBulletins(ABase->Xi<TXiBulletin>()),
      FClasses(ABase->Xi<TXiClasse>()), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FRelations(ABase->Xi<TXiRelationPeriodeNotationClasse>()) {}

void TServiceRelationPeriodeNotationClasse::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationPeriodeNotationClasse>();
    TXiClientServeur_* relations = &FRelations;
    // ARelationPeriodeNotationClasse of CreerSurModele keeps the record
    // serializer of the description: the tables do not offer their stored
    // layout to the invocation layer yet.
    LierNumerosArticles(info.get(), {
                                        {"CreerSurModele", "ANumeroCree", relations},
                                        {"Creer", "ANumeroPeriodeNotation", &FPeriodes},
                                        {"Creer", "ANumeroClasse", &FClasses},
                                        {"Creer", "ANumeroCree", relations},
                                        {"ModifierBulletin", "ANumeroBulletin", &FBulletins},
                                        {"ModifierBulletinDuTableau", "ANumeroBulletin", &FBulletins},
                                        {"ModifierDateConseilClasse", "ANumeroClasse", &FClasses},
                                        {"ModifierDateConseilClasse", "ANumeroPeriodeNotation", &FPeriodes},
                                    });
    for (const char* operation :
         {"ModifierCoefficient", "ModifierArrondi", "ModifierNoteCloture", "ModifierApprCloture", "ModifierB2ICloture",
          "ModifierBulletin", "ModifierDateClotureVS", "ModifierDateBulletin", "ModifierPublierBulletin",
          "ModifierDateReleve", "ModifierPublierReleve", "Supprimer"})
        LierNumerosArticles(info.get(), {{operation, "ANumeroRelationPeriodeNotationClasse", relations}});
    for (const char* operation :
         {"ModifierNoteClotureDuTableau", "ModifierApprClotureDuTableau", "ModifierB2IClotureDuTableau",
          "ModifierBulletinDuTableau", "ModifierDateClotureVSDuTableau",
          "ModifierDateClotureVSDuTableauParLaDateConseil", "ModifierTableauDatePublicationBulletin",
          "ModifierTableauPublierBulletin", "ModifierTableauDatePublicationReleve", "ModifierTableauPublierReleve"})
        LierNumerosArticles(info.get(), {{operation, "ATableauRelations.Elements", relations}});
    AjouterProxyGenerique(info, 10);
}

// ---- Creation and deletion -------------------------------------------------

void TServiceRelationPeriodeNotationClasse::CreerSurModele(
    TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasse::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                                                  uint32_t& ANumeroCree) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation, true);
    FClasses.VerifierArticle(ANumeroClasse);
    TypeRelationPeriodeNotationClasse relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    relation.NumeroClasse = ANumeroClasse;
    TypePeriodeNotation periode;
    if (ANumeroPeriodeNotation != 0 && FPeriodes.LireArticleSiExiste(ANumeroPeriodeNotation, periode)) {
        if (FPeriodes.EstPeriodeOfficielle(ANumeroPeriodeNotation))
            relation.DateClotureVS = FBaseAmb->ParametresAnnee().GetDateFinPeriodeNotation(
                PeriodeOfficielleDe(periode.InfosPeriodeNotation));
        const TDateTime fin = FPeriodes.GetDateFin(ANumeroPeriodeNotation);
        relation.DatePublicationReleve = fin;
        relation.DatePublicationBulletin = fin;
    }
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationPeriodeNotationClasse::Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) {
    FRelations.VerifierArticle(ANumeroRelationPeriodeNotationClasse);
    FRelations.Supprimer(ANumeroRelationPeriodeNotationClasse);
}

// ---- Setters
// -----------------------------------------------------------------

void TServiceRelationPeriodeNotationClasse::Changer(
    uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationClasse&)>& AChangement) {
    TypeRelationPeriodeNotationClasse relation;
    FRelations.LireArticle(ANumero, relation);
    AChangement(relation);
    FRelations.Modifier(ANumero, relation);
}

IPtr<IResultat>
TServiceRelationPeriodeNotationClasse::SurTableau(const std::vector<uint32_t>& ATableau,
                                                  TypeOptionOperationTableau AOption,
                                                  const std::function<void(uint32_t ANumero)>& AOperation) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FRelations, ATableau, AOption, AOperation);
}

void TServiceRelationPeriodeNotationClasse::ModifierCoefficient(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                uint16_t ACoefficient) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.Coefficient = ACoefficient; });
}

void TServiceRelationPeriodeNotationClasse::ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                            Type_Arrondi::TypeArrondi AArrondi) {
    Changer(ANumeroRelationPeriodeNotationClasse, [&](TypeRelationPeriodeNotationClasse& r) { r.Arrondi = AArrondi; });
}

void TServiceRelationPeriodeNotationClasse::ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                bool ACloturer) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.NoteCloturee = ACloturer; });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteClotureDuTableau(
    const std::vector<uint32_t>& ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) { ModifierNoteCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                bool ACloturer) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.AppCloturee = ACloturer; });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprClotureDuTableau(
    const std::vector<uint32_t>& ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) { ModifierApprCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierB2ICloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                               bool ACloturer) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.B2ICloture = ACloturer; });
}

IPtr<IResultat>
TServiceRelationPeriodeNotationClasse::ModifierB2IClotureDuTableau(const std::vector<uint32_t>& ATableauRelations,
                                                                   bool ACloturer, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) { ModifierB2ICloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                             uint32_t ANumeroBulletin) {
    FBulletins.VerifierArticle(ANumeroBulletin);
    TypeRelationPeriodeNotationClasse relation;
    FRelations.LireArticle(ANumeroRelationPeriodeNotationClasse, relation);
    if (relation.NoteCloturee || relation.AppCloturee)
        return;
    relation.NumeroBulletin = ANumeroBulletin;
    FRelations.Modifier(ANumeroRelationPeriodeNotationClasse, relation);
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletinDuTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroBulletin, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) { ModifierBulletin(n, ANumeroBulletin); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                  double ADateClotureVS) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.DateClotureVS = ADateClotureVS; });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableau(
    const std::vector<uint32_t>& ATableauRelations, double ADateClotureVS, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) { ModifierDateClotureVS(n, ADateClotureVS); });
}

IPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
    return SurTableau(ATableauRelations, AOption, [&](uint32_t n) {
        TypeRelationPeriodeNotationClasse relation;
        FRelations.LireArticle(n, relation);
        if (relation.DateConseilSaisie > 0)
            ModifierDateClotureVS(n, relation.DateConseilSaisie);
    });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                 double ADatePublicationBulletin) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.DatePublicationBulletin = ADatePublicationBulletin; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationBulletin(
    const std::vector<uint32_t>& ATableauRelations, double ADatePublicationBulletin, TypeOptionOperationTableau) {
    for (const uint32_t n : ATableauRelations)
        ModifierDateBulletin(n, ADatePublicationBulletin);
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                    bool ABulletinPublie) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.BulletinPublie = ABulletinPublie; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierBulletin(
    const std::vector<uint32_t>& ATableauRelations, bool ABulletinPublie, TypeOptionOperationTableau) {
    for (const uint32_t n : ATableauRelations)
        ModifierPublierBulletin(n, ABulletinPublie);
}

void TServiceRelationPeriodeNotationClasse::ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                               double ADatePublicationReleve) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.DatePublicationReleve = ADatePublicationReleve; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationReleve(
    const std::vector<uint32_t>& ATableauRelations, double ADatePublicationReleve, TypeOptionOperationTableau) {
    for (const uint32_t n : ATableauRelations)
        ModifierDateReleve(n, ADatePublicationReleve);
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                  bool ARelevePublie) {
    Changer(ANumeroRelationPeriodeNotationClasse,
            [&](TypeRelationPeriodeNotationClasse& r) { r.RelevePublie = ARelevePublie; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierReleve(const std::vector<uint32_t>& ATableauRelations,
                                                                         bool ARelevePublie,
                                                                         TypeOptionOperationTableau) {
    for (const uint32_t n : ATableauRelations)
        ModifierPublierReleve(n, ARelevePublie);
}

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(uint32_t ANumeroClasse, double ADateConseil,
                                                                      uint32_t ANumeroPeriodeNotation,
                                                                      bool ADateClotureVS) {
    ExecuterEnTransaction([&] {
        VerifierArticleModifiable(&FClasses, ANumeroClasse);
        const uint32_t numero = FRelations.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriodeNotation);
        if (numero == 0)
            return;
        Changer(numero, [&](TypeRelationPeriodeNotationClasse& r) {
            if (ADateClotureVS && std::trunc(r.DateClotureVS) == r.DateConseilSaisie)
                r.DateClotureVS = ADateConseil;
            r.DateConseilSaisie = ADateConseil;
        });
    });
}

} // namespace vsm
