#include "model/stored/NetTableAmb_RelationClassePilierDeCompetence.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "store/net/NetBase.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

void TConvertisseurRelationClassePilierDeCompetenceAvant21::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* piliers = TableDe<TXiPilierDeCompetence>(FBase);
    auto* paliers = TableDe<TXiPalier>(FBase);
    auto* relations = TableDe<TXiRelationClassePilierDeCompetence>(FBase);
    if (!piliers || !paliers || !relations)
        return;
    const uint32_t math = piliers->GetNumeroPilierMath();
    const uint32_t csct = piliers->GetNumeroPilierCSCT();
    const uint32_t p2 = paliers->NumeroPalierP2();
    for (uint32_t numero : relations->ListerParPilierEtPalier(math, p2)) {
        TypeRelationClassePilierDeCompetence r;
        if (!relations->LireArticleSiExiste(numero, r))
            continue;
        TypeRelationClassePilierDeCompetence nouvelle;
        relations->InitialiserArticle(nouvelle);
        nouvelle.NumeroClasse = r.NumeroClasse;
        nouvelle.NumeroPilierDeCompetence = csct;
        nouvelle.NumeroPalier = r.NumeroPalier;
        try {
            relations->Creer(nouvelle);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Pilier CSCT non ajouté à la classe %1 : %2").arg(r.NumeroClasse).arg(e.Message()));
        }
    }
}

void TNetRelationClassePilierDeCompetenceKORAvant12_0_0::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationClassePilierDeCompetenceKORAvant12_0_0_Base::AvantLecture(AErreur);
    if (auto* paliers = TableDe<TXiPalier>(BaseXi()))
        BaseXi()->CreerArticlesInitiaux(paliers->ClasseTable(), false);
}

void TNetRelationClassePilierDeCompetenceKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationClassePilierDeCompetenceKORAvant12_0_0& ASource,
    TypeRelationClassePilierDeCompetence& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    const TNouvelleClePilPal cle = NouvelleClePilierAvantKor12(NetBase(), ASource.IdentPilierDeCompetence);
    ADestination.NumeroPilierDeCompetence = ConvertirIdentEnNumero(TableNetDansBase<TXiPilierDeCompetence>(BaseXi()),
                                                                   cle.IdentPilier, true, 0, false, AErreur, Xi());
    ADestination.NumeroPalier =
        ConvertirIdentEnNumero(TableNetDansBase<TXiPalier>(BaseXi()), cle.IdentPalier, true, 0, false, AErreur, Xi());
    if (ADestination.NumeroClasse == 0)
        throw EExceptionDeserialisationArticle(IPtr<IResultat>(
            Creer<TErreur>(
                QStringLiteral("RelationClassePilierDeCompetence référençant une classe invalide (historique ?)"))
                ->InterfaceResultat()));
    auto* relations = dynamic_cast<TXiRelationClassePilierDeCompetence*>(Xi());
    if (relations &&
        relations->ChercherParClassePilierPalier(ADestination.NumeroClasse, ADestination.NumeroPilierDeCompetence,
                                                 ADestination.NumeroPalier) != 0)
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

void ApresInstanciationRelationClassePilierDeCompetence(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet ||
        !(TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion({21}, QString())))
        return;
    convertisseurs->AjouterConvertisseur(
        QString::fromUtf16(NomConvertisseurRelClassePilierAvant21),
        IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
            Creer<TConvertisseurRelationClassePilierDeCompetenceAvant21>(ANetBase->BaseXi()))));
}

} // namespace vsm
