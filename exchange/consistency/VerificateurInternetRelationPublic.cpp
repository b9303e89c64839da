#include "exchange/consistency/VerificateurInternetRelationPublic.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/tables/TableAmb_InternetEvenement.h"
#include "model/tables/TableAmb_InternetInfosDiverses.h"
#include "model/tables/TableAmb_InternetRelationActualitePublic.h"
#include "model/tables/TableAmb_InternetRelationEvenementPublic.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

namespace {

// The article the field names, in the table its reference designates for
// this record, is live.
bool ReferenceVivante(TXiClientServeur_& ATable, uint32_t ANumero, const QString& AChamp) {
    const void* contenu = ATable.ContenuParNumero(ANumero);
    if (!contenu)
        return true;
    for (const auto& ref : ATable.ReferencementsSortants()) {
        if (ref->Champ()->FNomChamp != AChamp)
            continue;
        TXiClientServeur_* destination = ref->TableDestination(contenu);
        const uint32_t numero = ref->NumeroReference(contenu);
        return destination && numero != 0 && destination->ExisteArticle(numero);
    }
    return true;
}

IPtr<IErreur> TesterReference(TVerificationArticle& ACheck, TXiClientServeur_& ATable, uint32_t ANumero,
                              const char* AChamp) {
    const QString champ = QString::fromLatin1(AChamp);
    if (ReferenceVivante(ATable, ANumero, champ))
        return nullptr;
    return ACheck.GenerationErreurStandard(champ + QStringLiteral(" incorrect"), ANumero);
}

template <class V, class C1, class C2>
void SupprimerFantomes(TBaseXiAmb* ABase, TXiClientServeur_* ATable, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<C1>());
    verifications.push_back(std::make_unique<C2>());
    CorrigerUnitaireSansException<V>(ABase, ATable, AErreurMere, std::move(verifications));
}

} // namespace

IPtr<IErreur> TVerificateurInternetActualiteDInternetRelationActualitePublic_::Tester(uint32_t ANumero,
                                                                                      IOptionsVerification*) {
    return TesterReference(*this, *FXiObj, ANumero, "NumeroInternetActualite");
}

IPtr<IErreur> TVerificateurPublicDInternetRelationActualitePublic_::Tester(uint32_t ANumero, IOptionsVerification*) {
    return TesterReference(*this, *FXiObj, ANumero, "NumeroPublic");
}

IPtr<IErreur> TVerificateurInternetEvenementDInternetRelationEvenementPublic_::Tester(uint32_t ANumero,
                                                                                      IOptionsVerification*) {
    return TesterReference(*this, *FXiObj, ANumero, "NumeroInternetEvenement");
}

IPtr<IErreur> TVerificateurPublicDInternetRelationEvenementPublic_::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeInternetRelationEvenementPublic* r =
        FBaseAmb->Xi<TXiInternetRelationEvenementPublic>().Contenu(ANumero);
    if (!r)
        return nullptr;
    switch (r->GenrePublic) {
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
        return TesterReference(*this, *FXiObj, ANumero, "NumeroPublic");
    default:
        return nullptr;
    }
}

void TVerificateurInternetRelationActualitePublic_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroInternetActualite", "NumeroPublic"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
}

void TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(TBaseXiAmb* ABase,
                                                                             IPtr<IErreur>& AErreurMere) {
    SupprimerFantomes<TVerificateurInternetRelationActualitePublic,
                      TVerificateurInternetActualiteDInternetRelationActualitePublic_,
                      TVerificateurPublicDInternetRelationActualitePublic_>(
        ABase, ABase ? &ABase->Xi<TXiInternetRelationActualitePublic>() : nullptr, AErreurMere);
}

void TVerificateurInternetRelationEvenementPublic_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroInternetEvenement", "NumeroPublic"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
}

void TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(TBaseXiAmb* ABase,
                                                                             IPtr<IErreur>& AErreurMere) {
    SupprimerFantomes<TVerificateurInternetRelationEvenementPublic,
                      TVerificateurInternetEvenementDInternetRelationEvenementPublic_,
                      TVerificateurPublicDInternetRelationEvenementPublic_>(
        ABase, ABase ? &ABase->Xi<TXiInternetRelationEvenementPublic>() : nullptr, AErreurMere);
}

} // namespace vsm
