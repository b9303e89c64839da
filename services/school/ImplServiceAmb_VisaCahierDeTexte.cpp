#include "services/school/ImplServiceAmb_VisaCahierDeTexte.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "services/grades/OperationTableauServices.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceVisaCahierDeTexte::TServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies,
                                                     TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FVisas(ABase->Xi<TXiVisaCahierDeTexte>()) {}

void TServiceVisaCahierDeTexte::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceVisaCahierDeTexte>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), ATable);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree", &FVisas);
    numero("Creer", "ANumeroCahierDeTexte", &FBaseAmb->Xi<TXiCahierDeTexte>());
    SerialisateurNumeroArticle::AffecterSerialisateurNumeroEtGenreArticle(
        info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroIndividu"),
        FBaseAmb->AssociationGenres().TablesDeGenre(&TypeInfoTypeGenreIndividu), QStringLiteral("AGenreIndividu"));
    numero("Creer", "ANumeroCree", &FVisas);
    for (const char* operation : {"ModifierDateVisa", "ModifierCommentaire", "Supprimer"})
        numero(operation, "ANumeroVisaCahierDeTexte", &FVisas);
    for (const char* operation : {"ModifierDateVisaTableau", "ModifierCommentaireTableau", "SupprimerTableau"})
        numero(operation, "ATableauVisasCahierDeTexte.Elements", &FVisas);
    AjouterProxyGenerique(info, 10);
}

void TServiceVisaCahierDeTexte::CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) {
    ANumeroCree = FVisas.Creer(AVisaCahierDeTexte);
}

void TServiceVisaCahierDeTexte::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu,
                                      uint32_t ANumeroIndividu, TDateTime ADateVisa, uint32_t& ANumeroCree) {
    TypeVisaCahierDeTexte visa;
    FVisas.InitialiserArticle(visa);
    visa.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    visa.GenreIndividu = AGenreIndividu;
    visa.NumeroIndividu = ANumeroIndividu;
    visa.DateVisa = ADateVisa;
    ANumeroCree = FVisas.Creer(visa);
}

void TServiceVisaCahierDeTexte::ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, TDateTime ADateVisa) {
    ModifierArticle(FVisas, ANumeroVisaCahierDeTexte, [&](TypeVisaCahierDeTexte& AVisa) { AVisa.DateVisa = ADateVisa; });
}

IPtr<IResultat> TServiceVisaCahierDeTexte::ModifierDateVisaTableau(
    const std::vector<uint32_t>& ATableauVisasCahierDeTexte, TDateTime ADateVisa, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FVisas, ATableauVisasCahierDeTexte, AOption,
                              [&](uint32_t ANumero) { ModifierDateVisa(ANumero, ADateVisa); });
}

void TServiceVisaCahierDeTexte::ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte, const QString& ACommentaire) {
    ModifierArticle(FVisas, ANumeroVisaCahierDeTexte,
                    [&](TypeVisaCahierDeTexte& AVisa) { AVisa.Commentaire = ACommentaire; });
}

IPtr<IResultat> TServiceVisaCahierDeTexte::ModifierCommentaireTableau(
    const std::vector<uint32_t>& ATableauVisasCahierDeTexte, const QString& ACommentaire,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FVisas, ATableauVisasCahierDeTexte, AOption,
                              [&](uint32_t ANumero) { ModifierCommentaire(ANumero, ACommentaire); });
}

void TServiceVisaCahierDeTexte::Supprimer(uint32_t ANumeroVisaCahierDeTexte) {
    VerifierArticleSupprimable(&FVisas, ANumeroVisaCahierDeTexte);
    FVisas.Supprimer(ANumeroVisaCahierDeTexte);
}

IPtr<IResultat> TServiceVisaCahierDeTexte::SupprimerTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FVisas, ATableauVisasCahierDeTexte, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
