#include "exchange/consistency/VerificateurPartieDeClasse.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"

namespace vsm {

namespace {

QString NumeroTexte(uint32_t ANumero) { return QString::number(ANumero); }

const TypePartieDeClasse* Partie(TBaseXiAmb& ABase, uint32_t ANumero) {
    return ABase.Xi<TXiPartieDeClasse>().Contenu(ANumero);
}

} // namespace

IPtr<IErreur> TVerificateurClasseParDefautDePartieDeClasse::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypePartieDeClasse* p = Partie(*FBaseAmb, ANumero);
    if (!p || p->Nom.isEmpty() || !FBaseAmb->Xi<TXiClasse>().EstClasseVide(p->NumeroClasse))
        return nullptr;
    return GenerationErreurStandard(
        QStringLiteral("NumeroClasse incorrect pour la PartieDeClasse numéro ") + NumeroTexte(ANumero), ANumero);
}

IPtr<IErreur> TVerificateurClasseDePartitionDePartieDeClasse::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypePartieDeClasse* p = Partie(*FBaseAmb, ANumero);
    const TypePartition* partition = p ? FBaseAmb->Xi<TXiPartition>().Contenu(p->NumeroPartition) : nullptr;
    if (!partition || partition->NumeroClasse == p->NumeroClasse)
        return nullptr;
    return GenerationErreurStandard(
        QStringLiteral("NumeroPartition incorrect pour la PartieDeClasse numéro ") + NumeroTexte(ANumero), ANumero);
}

void TVerificateurClasseDePartitionDePartieDeClasse::CorrigerArticle(void* AArticle) {
    TypePartieDeClasse& p = *static_cast<TypePartieDeClasse*>(AArticle);
    if (const TypePartition* partition = FBaseAmb->Xi<TXiPartition>().Contenu(p.NumeroPartition))
        p.NumeroClasse = partition->NumeroClasse;
}

IPtr<IErreur> TVerificateurGenerationAutomatiqueDePartieDeClasse::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypePartieDeClasse* p = Partie(*FBaseAmb, ANumero);
    if (!p)
        return nullptr;
    bool correct = false;
    switch (p->GenerationAutomatique) {
    case GAPAucun:
    case GAPAutre:
    case GAPKorvaneNonGAEV:
    case GAKorvaneGAEV:
    case GAPSconet:
        correct = p->ValeurGeneration == 0;
        break;
    case GAPMatiere:
        correct = FBaseAmb->Xi<TXiMatiere>().ExisteArticle(p->ValeurGeneration);
        break;
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons:
        correct = p->ValeurGeneration == 1 || p->ValeurGeneration == 2;
        break;
    default:
        break;
    }
    if (correct)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("GenerationAutomatique incorrect pour la PartieDeClasse numéro ") +
                                        NumeroTexte(ANumero),
                                    ANumero);
}

void TVerificateurGenerationAutomatiqueDePartieDeClasse::CorrigerArticle(void* AArticle) {
    TypePartieDeClasse& p = *static_cast<TypePartieDeClasse*>(AArticle);
    p.GenerationAutomatique = GAPAucun;
    p.ValeurGeneration = 0;
}

IPtr<IErreur> TVerificateurPartiesKv::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypePartieDeClasse* p = Partie(*FBaseAmb, ANumero);
    if (!p || (p->GenerationAutomatique != GAPKorvaneNonGAEV && p->GenerationAutomatique != GAKorvaneGAEV))
        return nullptr;
    if (!FBaseAmb->Requetes<TRequetesEleve>().PartieDeClasseSansEleve(ANumero))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Partie générée pour Kv sans élève : ") + p->Nom, ANumero);
}

IPtr<IErreur> TVerificateurPartiesKv::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    // The class-part service's deletion is the store's guarded deletion here: a class part
    // still referred to stays, and the refusal is reported by the run.
    FBaseAmb->Xi<TXiPartieDeClasse>().Supprimer(ANumero);
    return GenerationErreurStandard(QStringLiteral("Suppression de la PartieDeClasse numéro ") + NumeroTexte(ANumero),
                                    ANumero);
}

void TCorrecteurValeurGenerationDePartieDeClasse::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    TBaseXiAmb* base = dynamic_cast<TBaseXiAmb*>(FBaseXi);
    TypePartieDeClasse p;
    if (!base || !base->Xi<TXiPartieDeClasse>().LireArticleSiExiste(ANumero, p)) {
        AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
        return;
    }
    p.ValeurGeneration = 0;
    p.GenerationAutomatique = GAPAucun;
    try {
        base->Xi<TXiPartieDeClasse>().Modifier(ANumero, p);
        AErreur = ErreurArticle(QStringLiteral("Modification article effectuée"), ANumero);
    } catch (const Exception&) {
        AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
    }
}

void TVerificateurPartieDeClasse_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroClasse", "NumeroPartition"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
    DeclarerCorrecteurReference(
        IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QStringLiteral("NumeroDivisionGEP"), 0u)));
    DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurValeurGenerationDePartieDeClasse>()));
}

void TVerificateurPartieDeClasse::AjouterVerificateurs() {
    TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurClasseParDefautDePartieDeClasse>());
    AjouterVerificationArticle(std::make_unique<TVerificateurClasseDePartitionDePartieDeClasse>());
    AjouterVerificationArticle(std::make_unique<TVerificateurGenerationAutomatiqueDePartieDeClasse>());
    // The checks of the links between class parts are not run: the class-part linking
    // service they correct through is not available here.
    AjouterVerificationArticle(std::make_unique<TVerificateurPartiesKv>());
}

void TVerificateurPartieDeClasse::VerifierPartiesGenereesPourKv(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurPartiesKv>());
    CorrigerUnitaireSansException<TVerificateurPartieDeClasse>(ABase, ABase ? &ABase->Xi<TXiPartieDeClasse>() : nullptr,
                                                               AErreurMere, std::move(verifications));
}

} // namespace vsm
