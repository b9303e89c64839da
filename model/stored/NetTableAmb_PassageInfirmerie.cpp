#include "model/stored/NetTableAmb_PassageInfirmerie.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "model/tables/TableAmb_PassageInfirmerie.h"
#include "model/tables/TableAmb_RelationActeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_RelationSymptomeMedicalPassageInfirmerie.h"
#include "model/tables/TableAmb_SymptomeMedical.h"
#include "model/tables/decl/Infirmerie.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

namespace {

TypeTypeInterventionInfirmerie InterventionStockee(uint32_t AValeur) {
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(TII_Temporaire) ? TypeTypeInterventionInfirmerie(octet) : TII_Aucun;
}

TypeIssueInterventionInfirmerie IssueStockee(uint32_t AValeur) {
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(III_RetourDomicile) ? TypeIssueInterventionInfirmerie(octet) : III_Aucun;
}

// A visit of a gradebook file before 20 without student: the errors so far
// are dropped; when the student went to the history, the visit is dropped.
void VerifierHistoriqueEleve(const TNetXi& ANet, uint32_t AIdentEleve, const TypePassageInfirmerie& ADestination,
                             IPtr<IErreur>& AErreur) {
    if (ADestination.NumeroEleve != 0)
        return;
    AErreur = nullptr;
    auto* eleves = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    bool historique = false;
    if (eleves && AIdentEleve != 0)
        eleves->Traduire(AIdentEleve, historique);
    if (historique)
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

template <class TNet>
TActionPLACreationRelationsPassageInfirmerie* Installer(TNet& ANet) {
    auto* action = new TActionPLACreationRelationsPassageInfirmerie(ANet.BaseXi(), ANet.Xi());
    ANet.AjouterActionPostLecture(action);
    return action;
}

} // namespace

// --- The relations of an older visit

void TActionPLACreationRelationsPassageInfirmerie::Init() {
    TActionPostLectureArticle::Init();
    FIdentActeMedical = 0;
    FIdentSymptomeMedical = 0;
}

void TActionPLACreationRelationsPassageInfirmerie::SetInfos(uint32_t AIdentActeMedical,
                                                            uint32_t AIdentSymptomeMedical) {
    FIdentActeMedical = AIdentActeMedical;
    FIdentSymptomeMedical = AIdentSymptomeMedical;
    Activer();
}

void TActionPLACreationRelationsPassageInfirmerie::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (FIdentActeMedical != 0) {
        const uint32_t acte = ConvertirIdentEnNumero(TableNetDansBase<TXiActeMedical>(FBaseXi), FIdentActeMedical,
                                                     false, 0, false, AErreur, FTableConvertie);
        auto* relations = static_cast<TXiRelationActeMedicalPassageInfirmerie*>(
            TableNetDansBase<TXiRelationActeMedicalPassageInfirmerie>(FBaseXi));
        if (acte != 0 && relations) {
            try {
                TypeRelationActeMedicalPassageInfirmerie r;
                relations->InitialiserArticle(r);
                r.NumeroPassageInfirmerie = ANumeroArticle;
                r.NumeroActeMedical = acte;
                relations->Creer(r);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Acte du passage à l'infirmerie non créé : %1").arg(e.Message()));
            }
        }
    }
    if (FIdentSymptomeMedical != 0) {
        const uint32_t symptome =
            ConvertirIdentEnNumero(TableNetDansBase<TXiSymptomeMedical>(FBaseXi), FIdentSymptomeMedical, false, 0,
                                   false, AErreur, FTableConvertie);
        auto* relations = static_cast<TXiRelationSymptomeMedicalPassageInfirmerie*>(
            TableNetDansBase<TXiRelationSymptomeMedicalPassageInfirmerie>(FBaseXi));
        if (symptome != 0 && relations) {
            try {
                TypeRelationSymptomeMedicalPassageInfirmerie r;
                relations->InitialiserArticle(r);
                r.NumeroPassageInfirmerie = ANumeroArticle;
                r.NumeroSymptomeMedical = symptome;
                relations->Creer(r);
            } catch (const Exception& e) {
                DebugLogger().logln(
                    QStringLiteral("Symptôme du passage à l'infirmerie non créé : %1").arg(e.Message()));
            }
        }
    }
}

// --- Visits

void TNetPassageInfirmerie::CompleterLecture(const TypeNetPassageInfirmerie& ASource,
                                             TypePassageInfirmerie& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.TypeIntervention = InterventionStockee(ASource.TypeIntervention);
    ADestination.IssueIntervention = IssueStockee(ASource.IssueIntervention);
}

void TNetPassageInfirmerie::CompleterEcriture(const TypePassageInfirmerie& ASource,
                                              TypeNetPassageInfirmerie& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.IdentSymptomeMedical = 0;
    ADestination.IdentActeMedical = 0;
    ADestination.TypeIntervention = uint32_t(ASource.TypeIntervention);
    ADestination.IssueIntervention = uint32_t(ASource.IssueIntervention);
}

void TNetPassageInfirmerieKORAvant22_0_0::InstallerAction() {
    if (!FAction)
        FAction = Installer(*this);
}

void TNetPassageInfirmerieKORAvant22_0_0::CompleterLecture(const TypeNetPassageInfirmerieKORAvant22_0_0& ASource,
                                                           TypePassageInfirmerie& ADestination, IPtr<IErreur>&,
                                                           uint8_t) {
    ADestination.TypeIntervention = InterventionStockee(ASource.TypeIntervention);
    ADestination.IssueIntervention = IssueStockee(ASource.IssueIntervention);
    if (FAction)
        FAction->SetInfos(ASource.IdentActeMedical, ASource.IdentSymptomeMedical);
}

void TNetPassageInfirmerieKORAvantAmberon::InstallerAction() {
    if (!FAction)
        FAction = Installer(*this);
}

void TNetPassageInfirmerieKORAvantAmberon::CompleterLecture(const TypeNetPassageInfirmerieKORAvantAmberon& ASource,
                                                            TypePassageInfirmerie& ADestination, IPtr<IErreur>& AErreur,
                                                            uint8_t) {
    ADestination.TypeIntervention = InterventionStockee(ASource.TypeIntervention);
    ADestination.IssueIntervention = IssueStockee(ASource.IssueIntervention);
    if (FAction)
        FAction->SetInfos(ASource.IdentActeMedical, ASource.IdentSymptomeMedical);
    VerifierHistoriqueEleve(*this, ASource.IdentEleve, ADestination, AErreur);
}

void TNetPassageInfirmerieKORAvant12_0_0::InstallerAction() {
    if (!FAction)
        FAction = Installer(*this);
}

void TNetPassageInfirmerieKORAvant12_0_0::CompleterLecture(const TypeNetPassageInfirmerieKORAvant12_0_0& ASource,
                                                           TypePassageInfirmerie& ADestination, IPtr<IErreur>& AErreur,
                                                           uint8_t) {
    ADestination.Commentaire = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentCommentaire, Xi());
    if (FAction)
        FAction->SetInfos(ASource.IdentActeMedical, ASource.IdentSymptomeMedical);
    VerifierHistoriqueEleve(*this, ASource.IdentEleve, ADestination, AErreur);
}

void ApresInstanciationPassageInfirmerie(TNetBase*, TNetXi* ANet) {
    if (auto* net = dynamic_cast<TNetPassageInfirmerieKORAvant12_0_0*>(ANet))
        net->InstallerAction();
    else if (auto* net = dynamic_cast<TNetPassageInfirmerieKORAvantAmberon*>(ANet))
        net->InstallerAction();
    else if (auto* net = dynamic_cast<TNetPassageInfirmerieKORAvant22_0_0*>(ANet))
        net->InstallerAction();
}

// --- Internship offers

void TNetOffreDeStageKORAvant12_0_0::CompleterLecture(const TypeNetOffreDeStageKORAvant12_0_0& ASource,
                                                      TypeOffreDeStage& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.SujetDetaille = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentSujetDetaille, Xi());
    ADestination.Commentaire = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentCommentaire, Xi());
}

} // namespace vsm
