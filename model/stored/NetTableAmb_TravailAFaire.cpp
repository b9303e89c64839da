#include "model/stored/NetTableAmb_TravailAFaire.h"

#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_TravailAFaire.h"

namespace vsm {

namespace {

// The kind a stored value stands for (its low byte); a byte outside the kinds
// is refused with "Valeur hors limites" and the homework keeps the table's
// default kind.
void LireGenreTAF(const TNetXi& ANet, const char16_t* AClasseNet, uint32_t AStocke, TypeTravailAFaire& ADestination,
                  IPtr<IErreur>& AErreur) {
    const uint8_t octet = uint8_t(AStocke & 0xFF);
    if (octet <= uint8_t(G2_AFaire)) {
        ADestination.GenreTAF = TypeGenreTravailAFaire(octet);
        return;
    }
    TypeTravailAFaire vide;
    if (auto* travaux = static_cast<TXiTravailAFaire*>(ANet.Xi()))
        travaux->InitialiserArticle(vide);
    ADestination.GenreTAF = vide.GenreTAF;
    AjouterErreurLecture(ANet, AClasseNet, QStringLiteral("Valeur hors limites"), AErreur);
}

} // namespace

// --- The homework element of an older homework

void TActionPLACreationRelationCahierDeTexteElement::Init() {
    TActionPostLectureArticle::Init();
    FIdentCahierDeTexte = 0;
}

void TActionPLACreationRelationCahierDeTexteElement::SetInfos(uint32_t AIdentCahierDeTexte) {
    FIdentCahierDeTexte = AIdentCahierDeTexte;
    Activer();
}

void TActionPLACreationRelationCahierDeTexteElement::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    if (FIdentCahierDeTexte == 0)
        return;
    const uint32_t cahier = ConvertirIdentEnNumero(TableNetDansBase<TXiCahierDeTexte>(FBaseXi), FIdentCahierDeTexte,
                                                   true, 0, false, AErreur, FTableConvertie);
    auto* relations =
        static_cast<TXiRelationCahierDeTexteElement*>(TableNetDansBase<TXiRelationCahierDeTexteElement>(FBaseXi));
    if (cahier == 0 || !relations)
        return;
    TypeRelationCahierDeTexteElement relation;
    relations->InitialiserArticle(relation);
    relation.NumeroCahierDeTexte = cahier;
    relation.GenreElementCDT = tGECDT_TravailAFaire;
    relation.NumeroElementCDT = ANumeroArticle;
    relation.Ordre = relations->GetDernierOrdre(cahier, tGECDT_TravailAFaire) + 1;
    relations->Creer(relation);
}

// --- Current layout

void TNetTravailAFaire::CompleterLecture(const TypeNetTravailAFaire& ASource, TypeTravailAFaire& ADestination,
                                         IPtr<IErreur>& AErreur, uint8_t) {
    LireGenreTAF(*this, u"TNetTravailAFaire", ASource.GenreTAF, ADestination, AErreur);
}

void TNetTravailAFaire::CompleterEcriture(const TypeTravailAFaire& ASource, TypeNetTravailAFaire& ADestination,
                                          IPtr<IErreur>&, uint8_t) {
    ADestination.GenreTAF = uint32_t(ASource.GenreTAF);
}

// --- Older layouts

void TNetTravailAFaireKORAvant12_0_0::InstallerAction() {
    if (FAction)
        return;
    FAction = new TActionPLACreationRelationCahierDeTexteElement(BaseXi(), Xi());
    AjouterActionPostLecture(FAction);
}

void TNetTravailAFaireKORAvant12_0_0::CompleterLecture(const TypeNetTravailAFaireKORAvant12_0_0& ASource,
                                                       TypeTravailAFaire& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    LireGenreTAF(*this, u"TNetTravailAFaireKORAvant12_0_0", uint8_t(ASource.GenreTAF), ADestination, AErreur);
    if (FAction)
        FAction->SetInfos(ASource.IdentCahierDeTexte);
}

void TNetTravailAFaireKORAvantAmberon::InstallerAction() {
    if (FAction)
        return;
    FAction = new TActionPLACreationRelationCahierDeTexteElement(BaseXi(), Xi());
    AjouterActionPostLecture(FAction);
}

void TNetTravailAFaireKORAvantAmberon::CompleterLecture(const TypeNetTravailAFaireKORAvantAmberon& ASource,
                                                        TypeTravailAFaire& ADestination, IPtr<IErreur>& AErreur,
                                                        uint8_t) {
    LireGenreTAF(*this, u"TNetTravailAFaireKORAvantAmberon", ASource.GenreTAF, ADestination, AErreur);
    if (FAction)
        FAction->SetInfos(ASource.IdentCahierDeTexte);
}

void ApresInstanciationTravailAFaire(TNetBase*, TNetXi* ANet) {
    if (auto* net = dynamic_cast<TNetTravailAFaireKORAvant12_0_0*>(ANet))
        net->InstallerAction();
    else if (auto* net = dynamic_cast<TNetTravailAFaireKORAvantAmberon*>(ANet))
        net->InstallerAction();
}

} // namespace vsm
