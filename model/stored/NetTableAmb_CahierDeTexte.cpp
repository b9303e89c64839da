#include "model/stored/NetTableAmb_CahierDeTexte.h"

#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_CategorieCahierDeTexte.h"
#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "store/net/NetBase.h"

namespace vsm {

// --- The lesson content of an older entry

void TActionPLACreationContenuDeCours::Init() {
    TActionPostLectureArticle::Init();
    FTitre.clear();
    FLibelle.clear();
    FIdentCategorie = 0;
}

void TActionPLACreationContenuDeCours::SetInfos(const QString& ATitre, const QString& ALibelle,
                                                uint32_t AIdentCategorie) {
    FTitre = ATitre;
    FLibelle = ALibelle;
    FIdentCategorie = AIdentCategorie;
    Activer();
}

void TActionPLACreationContenuDeCours::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    if (FTitre.isEmpty() && FLibelle.isEmpty() && FIdentCategorie == 0)
        return;
    auto* contenus = static_cast<TXiContenuDeCours*>(TableNetDansBase<TXiContenuDeCours>(FBaseXi));
    auto* relations =
        static_cast<TXiRelationCahierDeTexteElement*>(TableNetDansBase<TXiRelationCahierDeTexteElement>(FBaseXi));
    if (!contenus || !relations)
        return;
    TypeContenuDeCours contenu;
    contenus->InitialiserArticle(contenu);
    contenu.NumeroCategorie = ConvertirIdentEnNumero(TableNetDansBase<TXiCategorieCahierDeTexte>(FBaseXi),
                                                     FIdentCategorie, false, 0, false, AErreur, FTableConvertie);
    contenu.Titre = FTitre;
    contenu.Libelle = FLibelle;
    // The content and its place in the entry go together: a content the entry
    // cannot list is not kept.
    const uint32_t numeroContenu = contenus->Creer(contenu);
    try {
        TypeRelationCahierDeTexteElement relation;
        relations->InitialiserArticle(relation);
        relation.NumeroCahierDeTexte = ANumeroArticle;
        relation.GenreElementCDT = tGECDT_ContenuDeCours;
        relation.NumeroElementCDT = numeroContenu;
        relation.Ordre = relations->GetDernierOrdre(ANumeroArticle, tGECDT_ContenuDeCours) + 1;
        relations->Creer(relation);
    } catch (...) {
        contenus->Supprimer(numeroContenu);
        throw;
    }
}

// --- The visa of an older entry

void TActionPLACreationVisa::Init() {
    TActionPostLectureArticle::Init();
    FDateVisa = 0;
    FIdentPersonnel = 0;
}

void TActionPLACreationVisa::SetInfos(uint32_t AIdentPersonnel, TDateTime ADateVisa) {
    FIdentPersonnel = AIdentPersonnel;
    FDateVisa = ADateVisa;
    Activer();
}

void TActionPLACreationVisa::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    if (!(FDateVisa > 0) && FIdentPersonnel == 0)
        return;
    auto* visas = static_cast<TXiVisaCahierDeTexte*>(TableNetDansBase<TXiVisaCahierDeTexte>(FBaseXi));
    if (!visas)
        return;
    TypeVisaCahierDeTexte visa;
    visas->InitialiserArticle(visa);
    visa.NumeroCahierDeTexte = ANumeroArticle;
    visa.DateVisa = FDateVisa;
    if (FIdentPersonnel != 0) {
        visa.GenreIndividu = tGI_Personnel;
        visa.NumeroIndividu = ConvertirIdentEnNumero(TableNetDansBase<TXiPersonnel>(FBaseXi), FIdentPersonnel, true, 0,
                                                     false, AErreur, FTableConvertie);
        // A visa by nobody is no visa: the error above says why there is none.
        if (visa.NumeroIndividu == 0)
            return;
    }
    visas->Creer(visa);
}

// --- Older layouts

void TNetCahierDeTexteKORAvant12_0_0::InstallerActions() {
    if (FActionContenu)
        return;
    FActionContenu = new TActionPLACreationContenuDeCours(BaseXi(), Xi());
    AjouterActionPostLecture(FActionContenu);
}

void TNetCahierDeTexteKORAvant12_0_0::CompleterLecture(const TypeNetCahierDeTexteKORAvant12_0_0& ASource,
                                                       TypeCahierDeTexte&, IPtr<IErreur>&, uint8_t) {
    // The text lies in the old text table (section "TEXTE" of these files).
    if (FActionContenu)
        FActionContenu->SetInfos(ASource.Titre.Texte(), TexteKorAvant1200DIdent(BaseXi(), ASource.IdentContenu, Xi()),
                                 ASource.IdentCategorie);
}

void TNetCahierDeTexteKORAvantAmberon::InstallerActions() {
    if (FActionContenu)
        return;
    FActionContenu = new TActionPLACreationContenuDeCours(BaseXi(), Xi());
    AjouterActionPostLecture(FActionContenu);
    FActionVisa = new TActionPLACreationVisa(BaseXi(), Xi());
    AjouterActionPostLecture(FActionVisa);
}

void TNetCahierDeTexteKORAvantAmberon::CompleterLecture(const TypeNetCahierDeTexteKORAvantAmberon& ASource,
                                                        TypeCahierDeTexte&, IPtr<IErreur>&, uint8_t) {
    if (FActionContenu)
        FActionContenu->SetInfos(ASource.Titre, ASource.Contenu, ASource.IdentCategorie);
    if (FActionVisa)
        FActionVisa->SetInfos(ASource.IdentPersonnel, ASource.DateVisa);
}

void ApresInstanciationCahierDeTexte(TNetBase*, TNetXi* ANet) {
    if (auto* net = dynamic_cast<TNetCahierDeTexteKORAvant12_0_0*>(ANet))
        net->InstallerActions();
    else if (auto* net = dynamic_cast<TNetCahierDeTexteKORAvantAmberon*>(ANet))
        net->InstallerActions();
}

void TNetCategorieCahierDeTexteKORAvantAmberon::CompleterLecture(const TypeNetCategorieCahierDeTexteKORAvantAmberon&,
                                                                 TypeCategorieCahierDeTexte& ADestination,
                                                                 IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiCategorieCahierDeTexte::OrigineCreationDepuisLibelle(ADestination.Libelle);
}

// --- The built-in categories

void TGestionnaireArticlesInitiauxCategorieCahierDeTexte::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* categories = BaseXiAmb() ? static_cast<TXiCategorieCahierDeTexte*>(
                                         TableNetDansBase<TXiCategorieCahierDeTexte>(BaseXiAmb()))
                                   : nullptr;
    if (!categories)
        return;
    struct TLigne {
        TypeOrigineCreationCategorieCahierDeTexte Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCCCDT_Pre_Cours, NetTableAmb_CahierDeTexte_RS_Cours},
                             {OCCCDT_Pre_Correction, NetTableAmb_CahierDeTexte_RS_Correction},
                             {OCCCDT_Pre_Devoir, NetTableAmb_CahierDeTexte_RS_Devoir},
                             {OCCCDT_Pre_Interro, NetTableAmb_CahierDeTexte_RS_Interro},
                             {OCCCDT_Pre_TD, NetTableAmb_CahierDeTexte_RS_TD},
                             {OCCCDT_Pre_TP, NetTableAmb_CahierDeTexte_RS_TP}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            if (categories->ChercherParOrigine(l.Origine) != 0)
                continue;
            TypeCategorieCahierDeTexte c;
            categories->InitialiserArticle(c);
            c.OrigineCreation = l.Origine;
            c.Libelle = libelle;
            const uint32_t numero = categories->IndexLibelle()->ChercherPremier(c);
            if (ASansCreation)
                continue;
            if (numero == 0) {
                categories->Creer(c);
            } else {
                categories->LireArticle(numero, c);
                c.OrigineCreation = l.Origine;
                categories->Modifier(numero, c);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Catégorie %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
