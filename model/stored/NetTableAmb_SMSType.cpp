#include "model/stored/NetTableAmb_SMSType.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_SMSType.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

TXiSMSTypeCP* TypesSMS(TBaseXi* ABase) {
    return ABase ? static_cast<TXiSMSTypeCP*>(TableNetDansBase<TXiSMSTypeCP>(ABase)) : nullptr;
}

// --- The built-in labels and texts (the labels are also those older files
// are compared with)

#define VSM_RS_SMS(NOM, TEXTE) constexpr TChaineRessource RS_##NOM{"NetTableAmb_SMSType_RS_" #NOM, TEXTE};

VSM_RS_SMS(Absence, u"SMS absence")
VSM_RS_SMS(AbsenceOuverte, u"SMS absence ouverte")
VSM_RS_SMS(CoursManque, u"SMS cours manqué")
VSM_RS_SMS(Retard, u"SMS retard")
VSM_RS_SMS(RetardCours, u"SMS retard cours")
VSM_RS_SMS(Retenue, u"SMS Retenue")
VSM_RS_SMS(TIG, u"SMS TIG")
VSM_RS_SMS(Exclusion, u"SMS Exlusion")
VSM_RS_SMS(AbsenceRepas, u"SMS absence repas")
VSM_RS_SMS(AbsenceInternat, u"SMS absence internat")
VSM_RS_SMS(BonneRentree, u"Bonne rentrée")
VSM_RS_SMS(TexteAbsence, u"«Prénom de l'élève» a été absent(e) de l'établissement aujourd'hui. Merci de nous "
                         u"contacter au plus vite afin de régulariser cette absence.")
VSM_RS_SMS(TexteAbsenceOuverte, u"«Prénom de l'élève» est absent(e) de l'établissement depuis «Début absence». "
                                u"Merci de nous contacter au plus vite afin de régulariser cette absence.")
VSM_RS_SMS(TexteCoursManque, u"«Prénom de l'élève» a été absent(e) «Horaires absence» au cours de «Matière cours». "
                             u"Merci de nous contacter au plus vite afin de régulariser cette absence.")
VSM_RS_SMS(TexteRetard, u"«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus "
                        u"vite afin de le régulariser.")
VSM_RS_SMS(TexteRetardCours, u"«Prénom de l'élève» a été en retard de «Durée retard» le «Horaires retard» en cours "
                             u"de «Matière cours».")
VSM_RS_SMS(TexteRetenue, u"«Prénom de l'élève» sera en retenue «Horaires retenue». Motif : «Motif retenue». "
                         u"Demandeur : «Demandeur retenue».")
VSM_RS_SMS(TexteTIG,
           u"«Prénom de l'élève» aura un TIG de «Horaires TIG». Motif : «Motif TIG». Demandeur : «Demandeur TIG».")
VSM_RS_SMS(TexteExclusion, u"«Prénom de l'élève» a été exclu(e) de «Matière cours» par «Demandeur exclusion» "
                           u"«Horaires exclusion». Motif : «Motif exclusion».")
VSM_RS_SMS(TexteAbsenceRepas, u"«Prénom de l'élève» a été absent(e) au repas le «Date absence» «Midi/Soir».")
VSM_RS_SMS(TexteAbsenceInternat, u"«Prénom de l'élève» a été absent(e) à l'internat «Date absence».")
VSM_RS_SMS(TexteBonneRentree, u"Je vous souhaite une bonne rentrée !")
// The merge field of the teacher's title and name, as the letters name it.
VSM_RS_SMS(ChampCivNomProf, u"CivNomProf.")

#undef VSM_RS_SMS

struct TLigneSMSType {
    TypeOrigineCreationSMSType Origine;
    TypeCategorieMessage Categorie;
    const TChaineRessource& Libelle;
    const TChaineRessource& Texte;
};

// In this order; two rows share an origin and differ by label.
const TLigneSMSType LignesSMSType[] = {
    {OCSMST_Pre_RespAbsenceEleve, CM_Absence, RS_Absence, RS_TexteAbsence},
    {OCSMST_Pre_RespAbsenceEleveOuverte, CM_Absence, RS_AbsenceOuverte, RS_TexteAbsenceOuverte},
    {OCSMST_Pre_RespCoursManqueEleve, CM_Absence, RS_CoursManque, RS_TexteCoursManque},
    {OCSMST_Pre_RespRetardEleve, CM_Retard, RS_Retard, RS_TexteRetard},
    {OCSMST_Pre_RespRetardEleve, CM_Retard, RS_RetardCours, RS_TexteRetardCours},
    {OCSMST_Pre_RespRetenueEleve, CM_Retenue, RS_Retenue, RS_TexteRetenue},
    {OCSMST_Pre_RespTIGEleve, CM_TIG, RS_TIG, RS_TexteTIG},
    {OCSMST_Pre_RespExclusionEleve, CM_Exclusion, RS_Exclusion, RS_TexteExclusion},
    {OCSMST_Pre_RespAbsenceRepasEleve, CM_AbsenceRepas, RS_AbsenceRepas, RS_TexteAbsenceRepas},
    {OCSMST_Pre_RespAbsenceInternatEleve, CM_AbsenceInternat, RS_AbsenceInternat, RS_TexteAbsenceInternat},
};

} // namespace

// --- Older values

TypeGenreIndividuMessage GenreDestinataireAvant20(int32_t AValeur) {
    return GenreIndividuMessageAvant20(AValeur & 0x7F);
}

// --- Renaming

void TActionRennomageLibelleIdemInitiaux::Executer(uint32_t ANumeroArticle, IPtr<IErreur>&) {
    TXiSMSTypeCP* types = TypesSMS(FBaseXi);
    TypeSMSTypeCP t;
    if (!types || !types->LireArticleSiExiste(ANumeroArticle, t))
        return;
    // The labels of the built-in templates introduced with version 23.
    const TChaineRessource* libelles[] = {&RS_RetardCours, &RS_Retenue,      &RS_TIG,
                                          &RS_Exclusion,   &RS_AbsenceRepas, &RS_AbsenceInternat};
    const QString libelle = MinusculesAZ(t.Libelle);
    for (const TChaineRessource* l : libelles) {
        if (libelle != MinusculesAZ(ChargerChaineRessource(*l)))
            continue;
        t.Libelle += QStringLiteral(" (2)");
        types->Modifier(ANumeroArticle, t);
        return;
    }
}

// --- Older layouts

TypeOrigineCreationSMSType TNetSMSTypeCPKORAvant12_0_0::OrigineDeLibelle(const QString& ALibelle) {
    struct TOrigine {
        const TChaineRessource& Libelle;
        TypeOrigineCreationSMSType Origine;
    };
    static const TOrigine origines[] = {{RS_Absence, OCSMST_Pre_RespAbsenceEleve},
                                        {RS_AbsenceOuverte, OCSMST_Pre_RespAbsenceEleveOuverte},
                                        {RS_CoursManque, OCSMST_Pre_RespCoursManqueEleve},
                                        {RS_Retard, OCSMST_Pre_RespRetardEleve},
                                        {RS_Retenue, OCSMST_Pre_RespRetenueEleve},
                                        {RS_TIG, OCSMST_Pre_RespTIGEleve},
                                        {RS_Exclusion, OCSMST_Pre_RespExclusionEleve},
                                        {RS_AbsenceRepas, OCSMST_Pre_RespAbsenceRepasEleve},
                                        {RS_AbsenceInternat, OCSMST_Pre_RespAbsenceInternatEleve}};
    for (const TOrigine& o : origines)
        if (ALibelle == ChargerChaineRessource(o.Libelle))
            return o.Origine;
    return OCSMST_Utilisateur;
}

void TNetSMSTypeCPKORAvant12_0_0::CompleterLecture(const TypeNetSMSTypeCPKORAvant12_0_0& ASource,
                                                   TypeSMSTypeCP& ADestination, IPtr<IErreur>&, uint8_t) {
    const TypeOrigineCreationSMSType origine = OrigineDeLibelle(ADestination.Libelle);
    TypeCategorieMessage categorie = CM_Divers;
    switch (origine) {
    case OCSMST_Pre_RespAbsenceEleve:
    case OCSMST_Pre_RespAbsenceEleveOuverte:
    case OCSMST_Pre_RespCoursManqueEleve:
        categorie = CM_Absence;
        break;
    case OCSMST_Pre_RespRetardEleve:
        categorie = CM_Retard;
        break;
    case OCSMST_Pre_RespRetenueEleve:
        categorie = CM_Retenue;
        break;
    case OCSMST_Pre_RespTIGEleve:
        categorie = CM_TIG;
        break;
    case OCSMST_Pre_RespExclusionEleve:
        categorie = CM_Exclusion;
        break;
    case OCSMST_Pre_RespAbsenceRepasEleve:
        categorie = CM_AbsenceRepas;
        break;
    case OCSMST_Pre_RespAbsenceInternatEleve:
        categorie = CM_AbsenceInternat;
        break;
    case OCSMST_Utilisateur:
        switch (ASource.GenreInfo) {
        case SMS_Info_Eleve:
        case SMS_Info_Absence:
            categorie = CM_Absence;
            break;
        case SMS_Info_Retard:
            categorie = CM_Retard;
            break;
        default: // SMS_Info_Diverse and unknown kinds
            break;
        }
        break;
    default:
        break;
    }
    TypeGenreIndividuMessage destinataire = GIM_Professeur;
    switch (ASource.Destinataire) {
    case DESTINATAIRE_Eleve:
        destinataire = GIM_Eleve;
        break;
    case DESTINATAIRE_Responsable:
        destinataire = GIM_Responsable;
        break;
    case DESTINATAIRE_Personnel:
        destinataire = GIM_Personnel;
        break;
    default: // DESTINATAIRE_Professeur and unknown addressees
        break;
    }
    ADestination._OrigineCreation = int32_t(origine);
    ADestination._Categorie = int32_t(categorie);
    ADestination._GenreDestinataire = int32_t(destinataire);
    ADestination.ProposeParDefaut = false;
    ADestination.ProduitsUtilisateurs = ProduitMessage(POV_KORVANE);
    // Students and guardians: seen by the administrator, students, the web
    // and school life; every other addressee: students and school life.
    ADestination._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
        destinataire == GIM_Responsable || destinataire == GIM_Eleve
            ? OptionsVisibiliteMessage({OVM_Administrateur, OVM_Eleves, OVM_HTTP, OVM_VS})
            : OptionsVisibiliteMessage({OVM_Eleves, OVM_VS}));
}

void TNetSMSTypeCPAmbAvant20_0_0::CompleterLecture(const TypeNetSMSTypeCPAmbAvant20_0_0& ASource,
                                                   TypeSMSTypeCP& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination._GenreDestinataire = int32_t(GenreDestinataireAvant20(ASource._GenreDestinataire));
    if (NetBase() && NetBase()->GenreProduit() == POV_TEV)
        ADestination._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
            OptionsVisibiliteAnciennes(ASource._OptionsVisibilite));
    else
        ADestination._OptionsVisibilite = uint32_t(ASource._OptionsVisibilite);
}

void TNetSMSTypeCPAmbAvant23_0_0::CompleterLecture(const TypeNetSMSTypeCPAmbAvant23_0_0&, TypeSMSTypeCP&,
                                                   IPtr<IErreur>&, uint8_t) {
    if (FActionRenommage)
        FActionRenommage->SetInfos();
}

void ApresInstanciationSMSType(TNetBase*, TNetXi* ANet) {
    auto* net = dynamic_cast<TNetSMSTypeCPAmbAvant23_0_0*>(ANet);
    if (!net)
        return;
    auto* action = new TActionRennomageLibelleIdemInitiaux(ANet->BaseXi());
    ANet->AjouterActionPostLecture(action);
    net->SetActionRenommage(action);
}

// --- Built-in templates

uint32_t TGestionnaireArticlesInitiauxSMSType::CreerTypeSMSInitial(
    bool ASansCreation, TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
    TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte, TypeProduitsMessage AProduits,
    TypeOptionsVisibiliteMessage AOptions) {
    TXiSMSTypeCP* types = TypesSMS(BaseXiAmb());
    if (!types)
        return 0;
    uint32_t numero = 0;
    try {
        TypeSMSTypeCP t;
        types->InitialiserArticle(t);
        t._GenreDestinataire = int32_t(AGenreDestinataire);
        t._Categorie = int32_t(ACategorie);
        t.Libelle = ALibelle;
        // A template found is left as it is, its origin included.
        numero = types->IndexGenreCategorieLibelle()->ChercherPremier(t);
        if (numero == 0 && !ASansCreation) {
            t._OrigineCreation = int32_t(AOrigine);
            t.Texte = ATexte;
            t.ProduitsUtilisateurs = AProduits;
            t._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
            numero = types->Creer(t);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Type de SMS %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxSMSType::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiSMSTypeCP* types = TypesSMS(BaseXiAmb());
    if (!types)
        return;
    for (const TLigneSMSType& l : LignesSMSType) {
        const uint32_t numero =
            CreerTypeSMSInitial(ASansCreation, l.Origine, GIM_Responsable, l.Categorie,
                                ChargerChaineRessource(l.Libelle), ChargerChaineRessource(l.Texte),
                                ProduitMessage(POV_KORVANE), OptionsVisibiliteMessage({OVM_Eleves, OVM_VS}));
        if (numero != 0)
            types->ProtegerArticle(numero);
    }
}

void TGestionnaireArticlesInitiauxSMSType::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    const QString texte = QStringLiteral("«") + ChargerChaineRessource(RS_ChampCivNomProf) + QStringLiteral("»\r\n") +
                          ChargerChaineRessource(RS_TexteBonneRentree);
    CreerTypeSMSInitial(false, OCSMST_Expl_ProfBonneRentree, GIM_Professeur, CM_Divers,
                        ChargerChaineRessource(RS_BonneRentree), texte, ProduitMessage(POV_TEV),
                        OptionsVisibiliteMessage({OVM_VS}));
}

} // namespace vsm
