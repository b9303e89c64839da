#include "model/stored/NetTableAmb_RelationMatiereMEFGEP.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_MEF.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// An old subject-MEF relation: collected when its subject and MEF are in the
// base, never read as an article; otherwise its reference errors stand and,
// its ident being 0, nothing is created either.
void CollecterRelation(const TNetXi& ANet, uint32_t AIdentMatiere, uint32_t AIdentMEF, TypeModaliteDElection AModalite,
                       IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const uint32_t matiere = ConvertirIdentEnNumero(TableNetDansBase<TXiMatiere>(ANet.BaseXi()), AIdentMatiere, true, 0,
                                                    false, AErreur, ANet.Xi());
    const uint32_t mef =
        ConvertirIdentEnNumero(TableNetDansBase<TXiMEF>(ANet.BaseXi()), AIdentMEF, true, 0, false, AErreur, ANet.Xi());
    if (AErreur)
        return;
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurRelationMatiereMEFKORAvantAmberon>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurRelationMatiereMEFKORAvantAmberon)))
        convertisseur->Ajouter(matiere, mef, AModalite);
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

} // namespace

void TNetRelationMatiereMEFGEPKORAvantAmberon::CompleterLecture(
    const TypeNetRelationMatiereMEFGEPKORAvantAmberon& ASource, TypeRelationMatiereMEFGEP&, IPtr<IErreur>& AErreur,
    uint8_t) {
    CollecterRelation(*this, ASource.IdentMatiere, ASource.IdentMEF, ASource.ModaliteDElection, AErreur);
}

void TNetRelationMatiereMEFGEPKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationMatiereMEFGEPKORAvant12_0_0& ASource, TypeRelationMatiereMEFGEP&, IPtr<IErreur>& AErreur,
    uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t identMEF =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurMEFKorAvant12), ASource.IdentMEF)
                       : 0;
    CollecterRelation(*this, ASource.IdentMatiere, identMEF, ASource.ModaliteDElection, AErreur);
}

uint32_t TConvertisseurRelationMatiereMEFKORAvantAmberon::MEFGEPDeMEF(uint32_t ANumeroMEF) {
    auto* mefs = TableDe<TXiMEF>(FBase);
    auto* mefsGEP = TableDe<TXiMEFGEP>(FBase);
    TypeMEF mef;
    if (!mefs || !mefsGEP || !mefs->LireArticleSiExiste(ANumeroMEF, mef))
        return 0;
    if (mefsGEP->ExisteArticle(mef.NumeroMEFGEP))
        return mef.NumeroMEFGEP;
    TypeMEFGEP gep;
    mefsGEP->InitialiserArticle(gep);
    gep.Matricule = mef.Matricule;
    gep.Code = mef.Code;
    gep.Code2 = mef.Code2;
    gep.Libelle = mef.Libelle;
    gep.LibelleLong = mef.LibelleLong;
    mef.NumeroMEFGEP = mefsGEP->Creer(gep);
    mefs->Modifier(ANumeroMEF, mef);
    return mef.NumeroMEFGEP;
}

void TConvertisseurRelationMatiereMEFKORAvantAmberon::Reconstruire(const TypeRelationLue& ARelation) {
    auto* liens = TableDe<TXiRelationMatiereMatiereGEP>(FBase);
    auto* etablissements = TableDe<TXiEtablissementBase>(FBase);
    auto* matieresGEP = TableDe<TXiMatiereGEP>(FBase);
    auto* mefsGEP = TableDe<TXiMEFGEP>(FBase);
    auto* relations = TableDe<TXiRelationMatiereMEFGEP>(FBase);
    if (!liens || !etablissements || !matieresGEP || !mefsGEP || !relations)
        return;
    const uint32_t matiereGEP = liens->GetMatiereGEPDeMatiereEtEtablissement(
        ARelation.NoMatiere, etablissements->GetNumeroEtablissementPrincipal());
    if (matiereGEP == 0 || !matieresGEP->ExisteArticle(matiereGEP))
        return;
    const uint32_t mefGEP = MEFGEPDeMEF(ARelation.NoMEF);
    if (mefGEP == 0 || !mefsGEP->ExisteArticle(mefGEP))
        return;
    TypeRelationMatiereMEFGEP r;
    relations->InitialiserArticle(r);
    r.NumeroMatiereGEP = matiereGEP;
    r.NumeroMEFGEP = mefGEP;
    r.ModaliteDElection = ARelation.Modalite;
    relations->Creer(r);
}

void TConvertisseurRelationMatiereMEFKORAvantAmberon::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FBase)
        return;
    for (const TypeRelationLue& relation : FRelations) {
        IPtr<ITransactionBase> transaction;
        try {
            if (FBase->ProprietaireTransactions())
                transaction = FBase->CreerTransaction(false);
            Reconstruire(relation);
            if (transaction)
                transaction->Valider();
        } catch (const Exception& e) {
            try {
                if (transaction)
                    transaction->Annuler();
            } catch (const Exception& annulation) {
                DebugLogger().logln(
                    QStringLiteral("Relation matière-MEF : annulation impossible : %1").arg(annulation.Message()));
            }
            DebugLogger().logln(QStringLiteral("Relation matière %1 - MEF %2 non reprise : %3")
                                    .arg(relation.NoMatiere)
                                    .arg(relation.NoMEF)
                                    .arg(e.Message()));
        }
    }
}

void ApresInstanciationRelationMatiereMEFGEP(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    const QString nom = QString::fromUtf16(NomConvertisseurRelationMatiereMEFKORAvantAmberon);
    if (!convertisseurs || !ANet || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({20}, QString())) || convertisseurs->ContainsKey(nom))
        return;
    convertisseurs->AjouterConvertisseur(
        nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                 Creer<TConvertisseurRelationMatiereMEFKORAvantAmberon>(ANetBase->BaseXi()))));
}

} // namespace vsm
