#include "model/stored/NetTableAmb_LettreType.h"

#include "core/crypto/Hachage.h"
#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "core/system/Fichiers.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "platform/rtl/DateTime.h"
#include "store/net/NetBase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <initializer_list>
#include <iterator>

namespace vsm {

namespace {

TXiLettreTypeCP* Lettres(TBaseXi* ABase) {
    return ABase ? static_cast<TXiLettreTypeCP*>(TableNetDansBase<TXiLettreTypeCP>(ABase)) : nullptr;
}

TXiFichierExterne* FichiersExternes(TBaseXi* ABase) {
    return ABase ? static_cast<TXiFichierExterne*>(TableNetDansBase<TXiFichierExterne>(ABase)) : nullptr;
}

// Blanks and control characters (codes up to 32) removed at both ends.
QString SansBlancs(const QString& ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// --- The built-in labels (also those older files are compared with)

#define VSM_RS_LETTRE(NOM, TEXTE) constexpr TChaineRessource RS_##NOM{"NetTableAmb_LettreType_RS_" #NOM, TEXTE};

VSM_RS_LETTRE(MotDePasse, u"Mot de passe")
VSM_RS_LETTRE(DemandeDeRemplacement, u"Lettre de demande de remplacement")
VSM_RS_LETTRE(Remplacement, u"Lettre de remplacement")
VSM_RS_LETTRE(RecapitulatifAbsences, u"Récapitulatif des absences")
VSM_RS_LETTRE(ConvocationsConseils, u"Convocations aux conseils")
VSM_RS_LETTRE(CertificatScolarite, u"Certificat de scolarité")
VSM_RS_LETTRE(AbsenceEnvoi, u"1er envoi-Absence")
VSM_RS_LETTRE(AbsenceRappel1, u"1er rappel-Absence")
VSM_RS_LETTRE(AbsenceRappel2, u"2eme rappel-Absence")
VSM_RS_LETTRE(RetardEnvoi, u"1er envoi-Retard")
VSM_RS_LETTRE(DevoirSup, u"Devoir supl")
VSM_RS_LETTRE(ExclusionCours, u"Exclusion_cours")
VSM_RS_LETTRE(Retenue, u"Retenue")
VSM_RS_LETTRE(TIG, u"TIG")
VSM_RS_LETTRE(Avertissement, u"Avertissement")
VSM_RS_LETTRE(Blame, u"Blâme")
VSM_RS_LETTRE(ExclusionDefinitive, u"Exclusion définitive")
VSM_RS_LETTRE(ExclusionTemporaire, u"Exclusion temporaire")
VSM_RS_LETTRE(ExclusionInternat, u"Exclusion internat")
VSM_RS_LETTRE(ExclusionDP, u"Exclusion DP")
VSM_RS_LETTRE(CertifScolarite1, u"Certif_scolarité (1)")
VSM_RS_LETTRE(CertifScolarite2, u"Certif_scolarité (2)")
VSM_RS_LETTRE(Decharge, u"Décharge")
VSM_RS_LETTRE(ASSR, u"ASSR")
VSM_RS_LETTRE(SiteInternet, u"Site internet")
VSM_RS_LETTRE(RezevoZudever, u"Rezevo Zudever")
VSM_RS_LETTRE(VisiteMedicale, u"Visite médicale")
VSM_RS_LETTRE(EspaceProfesseurs, u"Espace Professeurs")
VSM_RS_LETTRE(OrdreDeMission, u"Ordre de mission")
VSM_RS_LETTRE(AbsencesStagiaire, u"Absences stagiaire")
VSM_RS_LETTRE(ConventionStageCLG, u"Convention stage CLG")
VSM_RS_LETTRE(ConventionStageLP, u"Convention stage LP")
VSM_RS_LETTRE(EspaceEntreprise, u"Espace Entreprise")
VSM_RS_LETTRE(EspaceAcademie, u"Espace Académie")
VSM_RS_LETTRE(ModeVieScolaire, u"Mode Vie Scolaire")
VSM_RS_LETTRE(TaxeApprentissage, u"Taxe d'apprentissage")
VSM_RS_LETTRE(MesureResponsabilisation, u"Mesure de responsabilisation")
VSM_RS_LETTRE(ExclusionClasse, u"Exclusion de classe")
VSM_RS_LETTRE(AlerteParents, u"Alerte aux parents")
VSM_RS_LETTRE(InfoSignalementAcademie, u"Info signalement académie")
VSM_RS_LETTRE(DossierIndividuel, u"Dossier individuel")
VSM_RS_LETTRE(SignalementAcademique, u"Signalement Académique")

#undef VSM_RS_LETTRE

struct TLigneLettreType {
    const TChaineRessource& Libelle;
    const char16_t* Fichier;
    TypeOrigineCreationLettreType Origine;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire;
    TypeGenreIndividuMessage Cible;
    TypeProduitMessage Produit;
    TypeOptionsVisibiliteMessage Options;
};

constexpr TypeOptionsVisibiliteMessage ElevesVS = OptionsVisibiliteMessage({OVM_Eleves, OVM_VS});

// In this order; the first nine rows are those of the school and timetable
// products, the others those of the school and gradebook products.
const TLigneLettreType LignesLettreType[] = {
    {RS_MotDePasse, u"PROF_MDP.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur, POV_TEV,
     OptionsVisibiliteMessage({OVM_Client})},
    {RS_DemandeDeRemplacement, u"PROF_DEMANDEREMP.COU", OCLT_Pre_ProfDemandeDeRemplacement, CM_DemandePourRemplacement,
     GIM_Professeur, GIM_Professeur, POV_TEV, OptionsVisibiliteMessage({OVM_VS})},
    {RS_Remplacement, u"PROF_REMP.COU", OCLT_Pre_ProfRemplacement, CM_Remplacement, GIM_Professeur, GIM_Professeur,
     POV_TEV, OptionsVisibiliteMessage({OVM_VS})},
    {RS_RecapitulatifAbsences, u"PROF_RECAPABS.COU", OCLT_Pre_ProfAbsencesProf, CM_Absence, GIM_Professeur,
     GIM_Professeur, POV_TEV, OptionsVisibiliteMessage({OVM_VS})},
    {RS_ConvocationsConseils, u"PROF_CONS.COU", OCLT_Pre_ProfConvocationsConseils, CM_Conseil, GIM_Professeur,
     GIM_Professeur, POV_TEV, OptionsVisibiliteMessage({OVM_VS})},
    {RS_ConvocationsConseils, u"RESP_CONSEIL.COU", OCLT_Pre_RespConvocationsConseils, CM_Conseil, GIM_Responsable,
     GIM_Responsable, POV_TEV, ElevesVS},
    {RS_ConvocationsConseils, u"ELEVE_CONS.COU", OCLT_Pre_EleveConvocationConseils, CM_Conseil, GIM_Eleve, GIM_Eleve,
     POV_TEV, ElevesVS},
    {RS_ConvocationsConseils, u"PERS_CONSEIL.COU", OCLT_Pre_PersonnelConvocationConseils, CM_Conseil, GIM_Personnel,
     GIM_Personnel, POV_TEV, OptionsVisibiliteMessage({OVM_VS})},
    {RS_CertificatScolarite, u"ELEVE_CERTIF.COU", OCLT_Pre_EleveCertifScoDouble, CM_Divers, GIM_Eleve, GIM_Eleve,
     POV_TEV, ElevesVS},
    {RS_AbsenceEnvoi, u"ABS_ENV.COU", OCLT_Pre_RespAbsenceEleve1erEnvoi, CM_Absence, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_AbsenceRappel1, u"ABS_RAP1.COU", OCLT_Pre_RespAbsenceEleve1erRappel, CM_Absence, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_AbsenceRappel2, u"ABS_RAP2.COU", OCLT_Pre_RespAbsenceEleve2emeRappel, CM_Absence, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_RetardEnvoi, u"RET_ENV.COU", OCLT_Pre_RespRetardEleve1erEnvoi, CM_Retard, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_DevoirSup, u"DEV_SUP.COU", OCLT_Pre_RespPunitionDevoirSup, CM_Devoir, GIM_Responsable, GIM_Eleve, POV_KORVANE,
     ElevesVS},
    {RS_ExclusionCours, u"EXC_COUR.COU", OCLT_Pre_RespPunitionExclusionCours, CM_Exclusion, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_Retenue, u"RETENUE.COU", OCLT_Pre_RespPunitionRetenue, CM_Retenue, GIM_Responsable, GIM_Eleve, POV_KORVANE,
     ElevesVS},
    {RS_TIG, u"TIG.COU", OCLT_Pre_RespPunitionTIG, CM_TIG, GIM_Responsable, GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_Avertissement, u"AVERTIS.COU", OCLT_Pre_RespSanctionAvertissement, CM_Sanction, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_Blame, u"BLAME.COU", OCLT_Pre_RespSanctionBlame, CM_Sanction, GIM_Responsable, GIM_Eleve, POV_KORVANE,
     ElevesVS},
    {RS_ExclusionDefinitive, u"EXC_DEF.COU", OCLT_Pre_RespSanctionExclusionDefinitive, CM_Sanction, GIM_Responsable,
     GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_ExclusionTemporaire, u"EXC_TEMP.COU", OCLT_Pre_RespSanctionExclusionTemporaire, CM_Sanction, GIM_Responsable,
     GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_ExclusionInternat, u"EXC_INT.COU", OCLT_Pre_RespSanctionExclusionInternat, CM_Sanction, GIM_Responsable,
     GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_ExclusionDP, u"EXC_DP.COU", OCLT_Pre_RespSanctionExclusionDP, CM_Sanction, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_CertifScolarite1, u"CERTIF_1.COU", OCLT_Pre_RespCertifScoSimple, CM_Divers, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_CertifScolarite2, u"CERTIF_2.COU", OCLT_Pre_RespCertifScoDouble, CM_Divers, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_Decharge, u"DECHARGE.COU", OCLT_Pre_RespDecharge, CM_Divers, GIM_Responsable, GIM_Eleve, POV_KORVANE, 0},
    {RS_ASSR, u"ASSR.COU", OCLT_Pre_RespASSR, CM_Divers, GIM_Responsable, GIM_Eleve, POV_KORVANE, 0},
    {RS_RezevoZudever, u"INTERNET.COU", OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve, GIM_Responsable,
     GIM_Responsable, POV_KORVANE, OptionsVisibiliteMessage({OVM_Eleves, OVM_HTTP})},
    {RS_VisiteMedicale, u"VISITMED.COU", OCLT_Pre_RespVisiteMedicale, CM_Infirmerie, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, 0},
    {RS_EspaceProfesseurs, u"MDP_PROF.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur,
     POV_KORVANE, OptionsVisibiliteMessage({OVM_Client})},
    {RS_OrdreDeMission, u"OrdreDeMission.COU", OCLT_Pre_ProfStage, CM_Stage, GIM_Professeur, GIM_Eleve, POV_KORVANE,
     OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages})},
    {RS_AbsencesStagiaire, u"ABS_MDS.COU", OCLT_Pre_MDSAbsencesStagiaire, CM_Absence, GIM_MaitreDeStage, GIM_Eleve,
     POV_KORVANE, OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages, OVM_VS})},
    {RS_ConventionStageCLG, u"CONV_CLG.COU", OCLT_Pre_MDSConventionStageCLG, CM_Stage, GIM_MaitreDeStage, GIM_Eleve,
     POV_KORVANE, OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages})},
    {RS_ConventionStageLP, u"CONV_LYC.COU", OCLT_Pre_MDSConventionStageLP, CM_Stage, GIM_MaitreDeStage, GIM_Eleve,
     POV_KORVANE, OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages})},
    {RS_EspaceEntreprise, u"MDP_MDS.COU", OCLT_Pre_MDSEspaceEntreprise, CM_MotDePasse, GIM_MaitreDeStage,
     GIM_MaitreDeStage, POV_KORVANE, OptionsVisibiliteMessage({OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages})},
    {RS_EspaceAcademie, u"ACADEMIE.COU", OCLT_Pre_IPREspaceAcademie, CM_Divers, GIM_IPR, GIM_IPR, POV_KORVANE,
     OptionsVisibiliteMessage({OVM_Administrateur, OVM_HTTP, OVM_VS})},
    {RS_ModeVieScolaire, u"MDP_VSUSERS.COU", OCLT_Pre_ModeVS, CM_MotDePasse, GIM_Personnel, GIM_Personnel, POV_KORVANE,
     OptionsVisibiliteMessage({OVM_Client})},
    {RS_TaxeApprentissage, u"PRSENT_Taxe d'apprentissage.COU", OCLT_Pre_PrsENT_TaxeApprentissage, CM_Divers,
     GIM_PersonnelEntreprise, GIM_PersonnelEntreprise, POV_KORVANE, OptionsVisibiliteMessage({OVM_Stages})},
    {RS_MesureResponsabilisation, u"RESP_Mesure de responsabilisation.COU",
     OCLT_Pre_RespSanctionMesureResponsabilisation, CM_Sanction, GIM_Responsable, GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_ExclusionClasse, u"RESP_Exclusion de classe.COU", OCLT_Pre_RespSanctionExclusionClasse, CM_Sanction,
     GIM_Responsable, GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_AlerteParents, u"RESP_Alerte aux parents.COU", OCLT_Pre_RespAlerteParent, CM_Alerte, GIM_Responsable, GIM_Eleve,
     POV_KORVANE, ElevesVS},
    {RS_InfoSignalementAcademie, u"RESP_Info signalement académie.COU", OCLT_Pre_RespInfoSignalementAcad, CM_Alerte,
     GIM_Responsable, GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_DossierIndividuel, u"ACAD_Dossier individuel.COU", OCLT_Pre_AcadDossierIndividuel, CM_Alerte, GIM_Academie,
     GIM_Eleve, POV_KORVANE, ElevesVS},
    {RS_SignalementAcademique, u"ACAD_Signalement Académique.COU", OCLT_Pre_AcadSignalementAcademie, CM_Alerte,
     GIM_Academie, GIM_Eleve, POV_KORVANE, ElevesVS},
};
constexpr int32_t NombreLignesTimetable = 9;

} // namespace

QString MinusculesAZ(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}

// --- Older values

TypeOptionsVisibiliteMessage OptionsVisibiliteAnciennes(int32_t AValeur) {
    switch (AValeur) {
    case 4:
        return OptionsVisibiliteMessage({OVM_Client});
    case 25:
        return OptionsVisibiliteMessage({OVM_Eleves, OVM_HTTP});
    case 34:
        return OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages});
    case 36:
        return OptionsVisibiliteMessage({OVM_VS});
    case 45:
        return OptionsVisibiliteMessage({OVM_Eleves, OVM_VS});
    case 53:
        return OptionsVisibiliteMessage({OVM_Administrateur, OVM_HTTP, OVM_VS});
    case 70:
        return OptionsVisibiliteMessage({OVM_Eleves, OVM_Stages, OVM_VS});
    default:
        return 0;
    }
}

TypeGenreIndividuMessage GenreIndividuMessageAvant20(int32_t AValeur) {
    switch (AValeur) {
    case 1:
        return GIM_Responsable;
    case 2:
        return GIM_Eleve;
    case 3:
    case 4:
        return GIM_Personnel;
    case 5:
        return GIM_MaitreDeStage;
    case 6:
        return GIM_IPR;
    case 7:
        return GIM_RespEntreprise;
    default:
        return GIM_Professeur;
    }
}

// --- External files of the oldest layouts

uint32_t EnregistrerFichierExterneAncien(TBaseXi* ABase, uint32_t AGenre, const QString& ANom) {
    TXiFichierExterne* fichiers = FichiersExternes(ABase);
    const QString nom = SansBlancs(ANom);
    // A name read from a file never reaches outside its folder.
    if (!fichiers || nom.isEmpty() || TPath::RelatifConfine(nom).isEmpty())
        return 0;
    try {
        TypeFichierExterne f;
        fichiers->InitialiserArticle(f);
        f.Genre = AGenre;
        f.CheminRelatif = nom;
        if (const uint32_t existant = fichiers->IndexGenreChemin()->ChercherPremier(f))
            return existant;
        f.Taille = 0;
        f.Checksum.clear();
        return fichiers->Creer(f);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Fichier externe %1 non enregistré : %2").arg(nom, e.Message()));
        return 0;
    }
}

bool RenseignerFichierExterneAncien(TBaseXi* ABase, uint32_t ANumeroFichierExterne) {
    TXiFichierExterne* fichiers = FichiersExternes(ABase);
    if (!fichiers || ANumeroFichierExterne == 0)
        return false;
    try {
        const QString chemin = fichiers->GetCheminComplet(ANumeroFichierExterne);
        if (chemin.isEmpty() ||
            fichiers->GetRepertoireRacine(fichiers->Contenu(ANumeroFichierExterne)->Genre).isEmpty())
            return false;
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return false;
        const QByteArray octets = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError)
            return false;
        TypeFichierExterne f;
        fichiers->LireArticle(ANumeroFichierExterne, f);
        f.Taille = octets.size();
        f.Checksum = EmpreinteEnHexa(EmpreinteMD5(octets)).toUpper();
        fichiers->Modifier(ANumeroFichierExterne, f);
        return true;
    } catch (const Exception& e) {
        DebugLogger().logln(
            QStringLiteral("Fichier externe %1 non renseigné : %2").arg(ANumeroFichierExterne).arg(e.Message()));
        return false;
    }
}

// --- Renaming

void TActionRennomageLibelleArticleInitiaux::Executer(uint32_t ANumeroArticle, IPtr<IErreur>&) {
    TXiLettreTypeCP* lettres = Lettres(FBaseXi);
    if (!lettres)
        return;
    struct TRenommage {
        const TChaineRessource& Ancien;
        const TChaineRessource& Nouveau;
    };
    const TRenommage renommages[] = {{RS_SiteInternet, RS_RezevoZudever}, {RS_MotDePasse, RS_EspaceProfesseurs}};
    for (const TRenommage& r : renommages) {
        TypeLettreTypeCP l;
        if (!lettres->LireArticleSiExiste(ANumeroArticle, l))
            return;
        if (MinusculesAZ(l.Libelle) != MinusculesAZ(ChargerChaineRessource(r.Ancien)))
            continue;
        l.Libelle = ChargerChaineRessource(r.Nouveau);
        lettres->Modifier(ANumeroArticle, l);
    }
}

// --- Older layouts

TypeOrigineCreationLettreType TNetLettreTypeCPKORAvant12_0_0::OrigineDeLibelle(const QString& ALibelle) {
    struct TOrigine {
        const TChaineRessource& Libelle;
        TypeOrigineCreationLettreType Origine;
    };
    static const TOrigine origines[] = {{RS_AbsenceEnvoi, OCLT_Pre_RespAbsenceEleve1erEnvoi},
                                        {RS_AbsenceRappel1, OCLT_Pre_RespAbsenceEleve1erRappel},
                                        {RS_AbsenceRappel2, OCLT_Pre_RespAbsenceEleve2emeRappel},
                                        {RS_RetardEnvoi, OCLT_Pre_RespRetardEleve1erEnvoi},
                                        {RS_DevoirSup, OCLT_Pre_RespPunitionDevoirSup},
                                        {RS_ExclusionCours, OCLT_Pre_RespPunitionExclusionCours},
                                        {RS_Retenue, OCLT_Pre_RespPunitionRetenue},
                                        {RS_TIG, OCLT_Pre_RespPunitionTIG},
                                        {RS_Avertissement, OCLT_Pre_RespSanctionAvertissement},
                                        {RS_Blame, OCLT_Pre_RespSanctionBlame},
                                        {RS_ExclusionDefinitive, OCLT_Pre_RespSanctionExclusionDefinitive},
                                        {RS_ExclusionTemporaire, OCLT_Pre_RespSanctionExclusionTemporaire},
                                        {RS_ExclusionInternat, OCLT_Pre_RespSanctionExclusionInternat},
                                        {RS_ExclusionDP, OCLT_Pre_RespSanctionExclusionDP},
                                        {RS_CertifScolarite1, OCLT_Pre_RespCertifScoSimple},
                                        {RS_CertifScolarite2, OCLT_Pre_RespCertifScoDouble},
                                        {RS_Decharge, OCLT_Pre_RespDecharge},
                                        {RS_ASSR, OCLT_Pre_RespASSR},
                                        {RS_RezevoZudever, OCLT_Pre_RespSiteInternet},
                                        {RS_VisiteMedicale, OCLT_Pre_RespVisiteMedicale},
                                        {RS_EspaceProfesseurs, OCLT_Pre_ProfMotDePasse},
                                        {RS_AbsencesStagiaire, OCLT_Pre_MDSAbsencesStagiaire},
                                        {RS_ConventionStageCLG, OCLT_Pre_MDSConventionStageCLG},
                                        {RS_ConventionStageLP, OCLT_Pre_MDSConventionStageLP},
                                        {RS_EspaceAcademie, OCLT_Pre_IPREspaceAcademie},
                                        {RS_EspaceEntreprise, OCLT_Pre_MDSEspaceEntreprise},
                                        {RS_OrdreDeMission, OCLT_Pre_ProfStage}};
    for (const TOrigine& o : origines)
        if (ALibelle == ChargerChaineRessource(o.Libelle))
            return o.Origine;
    return OCLT_Utilisateur;
}

void TNetLettreTypeCPKORAvant12_0_0::CompleterLecture(const TypeNetLettreTypeCPKORAvant12_0_0& ASource,
                                                      TypeLettreTypeCP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    const uint32_t fichier =
        EnregistrerFichierExterneAncien(BaseXi(), GenreFichierExterneLettresTypes, QString(ASource.NomDuFichier));
    if (fichier == 0) {
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
        return;
    }
    const TypeOrigineCreationLettreType origine = OrigineDeLibelle(ADestination.Libelle);
    TypeCategorieMessage categorie = CM_Divers;
    TypeGenreIndividuMessage destinataire = GIM_Responsable;
    int32_t visibilite = 0;
    const uint8_t c = ASource.Categorie;
    if (c <= KORCourrierSanction) {
        categorie = TypeCategorieMessage(c);
        visibilite = 45;
    } else {
        switch (c) {
        case KORCourrierProfesseur:
            categorie = origine == OCLT_Pre_ProfMotDePasse ? CM_MotDePasse : CM_Divers;
            destinataire = GIM_Professeur;
            break;
        case KORCourrierResponsable:
            categorie = CM_ResponsableSansEleve;
            break;
        case KORCourrierMaitreDeStageDivers:
            categorie = CM_MaitreDeStageSansEleve;
            destinataire = GIM_MaitreDeStage;
            visibilite = 34;
            break;
        case KORCourrierMaitreDeStageAbsencesEtRetards:
        case KORCourrierMaitreDeStageAbsences:
        case KORCourrierMaitreDeStageRetards:
            categorie = c == KORCourrierMaitreDeStageAbsences  ? CM_Absence
                        : c == KORCourrierMaitreDeStageRetards ? CM_Retard
                                                               : CM_AbsenceEtRetard;
            destinataire = GIM_MaitreDeStage;
            visibilite = 70;
            break;
        case KORCourrierPersonnel:
            destinataire = GIM_Personnel;
            break;
        case KORCourrierIPR:
            destinataire = GIM_IPR;
            visibilite = 53;
            break;
        case KORCourrierAbsenceRepas:
            categorie = CM_AbsenceRepas;
            visibilite = 45;
            break;
        case KORCourrierAbsenceInternat:
            categorie = CM_AbsenceInternat;
            visibilite = 45;
            break;
        case KORCourrierMaitreDeStageStage:
            categorie = CM_Stage;
            destinataire = GIM_MaitreDeStage;
            visibilite = 34;
            break;
        case KORCourrierInfirmerie:
            categorie = CM_Infirmerie;
            break;
        default: // KORCourrierDivers and unknown kinds
            break;
        }
    }
    if (origine == OCLT_Pre_RespSiteInternet)
        visibilite = 25;
    else if (origine == OCLT_Pre_ProfMotDePasse)
        visibilite = 4;

    ADestination._OrigineCreation = int32_t(origine);
    ADestination._Categorie = int32_t(categorie);
    ADestination._GenreDestinataire = int32_t(destinataire);
    ADestination.NumeroFichierExterne = fichier;
    ADestination.ProposeeParDefaut = false;
    ADestination.ProduitsUtilisateurs = ProduitMessage(POV_KORVANE);
    const bool surEleve = (destinataire == GIM_Responsable && categorie != CM_ResponsableSansEleve) ||
                          (destinataire == GIM_MaitreDeStage && categorie != CM_MaitreDeStageSansEleve);
    ADestination._GenreCible = int32_t(surEleve ? GIM_Eleve : destinataire);
    // The value is in the numbering the timetable files before 20 also used:
    // read as it is, its bits would open the template to other users.
    ADestination._OptionsVisibilite =
        TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(OptionsVisibiliteAnciennes(visibilite));
    ADestination.FichierPresent = RenseignerFichierExterneAncien(BaseXi(), fichier);
    ADestination.EstExtrait = true;
    ADestination.NumeroEntete = 0;
    ArmerRenommage();
}

void TNetLettreTypeCPAmbAvant20_0_0::CompleterLecture(const TypeNetLettreTypeCPAmbAvant20_0_0& ASource,
                                                      TypeLettreTypeCP& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.EstExtrait = true;
    ADestination.NumeroEntete = 0;
    ADestination._GenreDestinataire = int32_t(GenreIndividuMessageAvant20(ASource._GenreDestinataire));
    ADestination._GenreCible = int32_t(GenreIndividuMessageAvant20(ASource._GenreCible));
    const uint8_t produit = NetBase() ? NetBase()->GenreProduit() : uint8_t(POV_NONASSIGNE);
    if (produit == POV_TEV)
        ADestination._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(
            OptionsVisibiliteAnciennes(ASource._OptionsVisibilite));
    else
        ADestination._OptionsVisibilite = uint32_t(ASource._OptionsVisibilite);
    if (produit == POV_KORVANE)
        ArmerRenommage();
}

void TNetLettreTypeCPKORAvant23_0_0::CompleterLecture(const TypeNetLettreTypeCPKORAvant23_0_0&,
                                                      TypeLettreTypeCP& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.EstExtrait = true;
    ArmerRenommage();
}

void ApresInstanciationLettreType(TNetBase* ANetBase, TNetXi* ANet) {
    if (!ANet || !ANetBase || ANetBase->GenreProduit() != POV_KORVANE)
        return;
    auto* renommage = dynamic_cast<TRenommageLettreType*>(ANet);
    if (!renommage)
        return;
    auto* action = new TActionRennomageLibelleArticleInitiaux(ANet->BaseXi());
    ANet->AjouterActionPostLecture(action);
    renommage->SetActionRenommage(action);
}

// --- Built-in templates

TGestionnaireArticlesInitiauxLettreType::TGestionnaireArticlesInitiauxLettreType(TBaseXiAmb* ABaseXiAmb)
    : TGestionnaireArticlesInitiauxLettreType(ABaseXiAmb, POV_KORVANE) {}

TGestionnaireArticlesInitiauxLettreType::TGestionnaireArticlesInitiauxLettreType(TBaseXiAmb* ABaseXiAmb,
                                                                                 uint8_t AGenreProduitApplication)
    : TGestionnaireArticlesInitiauxAmberon(ABaseXiAmb), FGenreProduitApplication(AGenreProduitApplication) {}

int32_t TGestionnaireArticlesInitiauxLettreType::NombreLignes() { return int32_t(std::size(LignesLettreType)); }

void TGestionnaireArticlesInitiauxLettreType::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiLettreTypeCP* lettres = Lettres(BaseXiAmb());
    TXiFichierExterne* fichiers = FichiersExternes(BaseXiAmb());
    if (!lettres)
        return;
    const bool premieres = FGenreProduitApplication == POV_AMBERON || FGenreProduitApplication == POV_TEV;
    const bool suivantes = FGenreProduitApplication == POV_AMBERON || FGenreProduitApplication == POV_KORVANE;
    const bool creation = !ASansCreation && BaseXiAmb()->NumeroBase() == 0 && fichiers;
    int32_t rang = 0;
    for (const TLigneLettreType& l : LignesLettreType) {
        const bool traitee = rang < NombreLignesTimetable ? premieres : suivantes;
        ++rang;
        if (!traitee)
            continue;
        const QString libelle = ChargerChaineRessource(l.Libelle);
        const QString nomFichier = QString::fromUtf16(l.Fichier);
        uint32_t numero = 0;
        try {
            TypeLettreTypeCP cle;
            lettres->InitialiserArticle(cle);
            cle.Libelle = libelle;
            cle._GenreDestinataire = int32_t(l.Destinataire);
            numero = lettres->IndexLibelleGenre()->ChercherPremier(cle);
            if (numero == 0 && creation) {
                const QString repertoire = fichiers->GetRepertoireRacine(GenreFichierExterneLettresTypes);
                if (!repertoire.isEmpty() && QDir(repertoire).exists() &&
                    QFileInfo(QDir(repertoire).filePath(nomFichier)).isFile()) {
                    const uint32_t fichier =
                        EnregistrerFichierExterneAncien(BaseXiAmb(), GenreFichierExterneLettresTypes, nomFichier);
                    if (fichier != 0) {
                        const bool present = RenseignerFichierExterneAncien(BaseXiAmb(), fichier);
                        TypeLettreTypeCP t;
                        lettres->InitialiserArticle(t);
                        t._OrigineCreation = int32_t(l.Origine);
                        t.Libelle = libelle;
                        t._Categorie = int32_t(l.Categorie);
                        t.IdentLettreTypeSuivante = 0;
                        t.DelaiLettreTypeSuivante = 0;
                        t.NumeroFichierExterne = fichier;
                        t.DateCreation = Now();
                        t._GenreDestinataire = int32_t(l.Destinataire);
                        t._GenreCible = int32_t(l.Cible);
                        t.ProposeeParDefaut = true;
                        t.ProduitsUtilisateurs = ProduitMessage(l.Produit);
                        t._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(l.Options);
                        t.FichierPresent = present;
                        numero = lettres->Creer(t);
                    }
                }
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Lettre type %1 : %2").arg(libelle, e.Message()));
        }
        if (numero != 0)
            lettres->ProtegerArticle(numero);
    }
}

} // namespace vsm
