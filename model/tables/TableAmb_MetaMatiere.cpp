#include "model/tables/TableAmb_MetaMatiere.h"

#include "model/tables/RechercheParLibelle.h"

#include <iterator>

namespace vsm {

namespace {

// The labels and long labels of the built-in groups, by origin from the first built-in one.
constexpr TChaineRessource LibellesOrigines[] = {
    {"TableAmb_MetaMatiere_RS_Libelle_Francais", u"FRANÇAIS"},
    {"TableAmb_MetaMatiere_RS_Libelle_Mathematiques", u"MATHÉMATIQUES"},
    {"TableAmb_MetaMatiere_RS_Libelle_LV1", u"LV1"},
    {"TableAmb_MetaMatiere_RS_Libelle_SVT", u"SVT"},
    {"TableAmb_MetaMatiere_RS_Libelle_PhysiqueChimie", u"PHYSIQUE-CHIMIE"},
    {"TableAmb_MetaMatiere_RS_Libelle_EPS", u"EPS"},
    {"TableAmb_MetaMatiere_RS_Libelle_ArtsPlastiques", u"ARTS PLASTIQUES"},
    {"TableAmb_MetaMatiere_RS_Libelle_EducationMusicale", u"ÉDUCATION MUSICALE"},
    {"TableAmb_MetaMatiere_RS_Libelle_Technologie", u"TECHNOLOGIE"},
    {"TableAmb_MetaMatiere_RS_Libelle_LV2", u"LV2"},
    {"TableAmb_MetaMatiere_RS_Libelle_Latin", u"LATIN"},
    {"TableAmb_MetaMatiere_RS_Libelle_Grec", u"GREC"},
    {"TableAmb_MetaMatiere_RS_Libelle_LangueRegionale", u"LANGUE RÉGIONALE"},
    {"TableAmb_MetaMatiere_RS_Libelle_HistoireGeographie", u"HISTOIRE-GÉOGRAPHIE"},
    {"TableAmb_MetaMatiere_RS_Libelle_EducationCivique", u"ÉDUCATION CIVIQUE"},
    {"TableAmb_MetaMatiere_RS_Libelle_SciencesPhysiques", u"SCIENCES PHYSIQUES"},
    {"TableAmb_MetaMatiere_RS_Libelle_VieSocialeEtPprofessionnelle", u"PRÉVENTION SANTÉ ENVIRONNEMENT"},
    {"TableAmb_MetaMatiere_RS_Libelle_EducationArtistique", u"ÉDUCATION ARTISTIQUE"},
    {"TableAmb_MetaMatiere_RS_Libelle_HistGeoEdCivique", u"HIST-GÉO-ED.CIVIQUE"},
    {"TableAmb_MetaMatiere_RS_Libelle_EconomieFamillialeEtSociale", u"ÉCONOMIE FAMILIALE ET SOCIALE"},
    {"TableAmb_MetaMatiere_RS_Libelle_EducationSocioCulturelle", u"ÉDUCATION SOCIO-CULTURELLE"},
    {"TableAmb_MetaMatiere_RS_Libelle_SciencesTechnologie", u"SCIENCES ET TECHNOLOGIE"},
    {"TableAmb_MetaMatiere_RS_Libelle_SectTechnAgricTert", u"TECHNO. SCIENCES. DEC. VIE PRO."},
    {"TableAmb_MetaMatiere_RS_Libelle_DecouvProfession6H", u"DÉCOUV. PROFESSION. 6H"},
    {"TableAmb_MetaMatiere_RS_Libelle_DecouvProfession3H", u"DÉCOUV. PROFESSION. 3H"},
    {"TableAmb_MetaMatiere_RS_Libelle_VieScolaire", u"VIE SCOLAIRE"},
    {"TableAmb_MetaMatiere_RS_Libelle_B2I", u"B2I"},
    {"TableAmb_MetaMatiere_RS_Libelle_NiveauA2EnLangueEtrangere", u"NIVEAU A2 EN LANGUE ÉTRANGÈRE"},
    {"TableAmb_MetaMatiere_RS_Libelle_NiveauA2EnLangueRegionale", u"NIVEAU A2 EN LANGUE RÉGIONALE"},
    {"TableAmb_MetaMatiere_RS_Libelle_HistoireDesArts", u"HISTOIRE DES ARTS"},
};
constexpr TChaineRessource LibellesLongsOrigines[] = {
    {"TableAmb_MetaMatiere_RS_LibelleLong_Francais", u"FRANÇAIS"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_Mathematiques", u"MATHÉMATIQUES"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_LV1", u"PREMIÈRE LANGUE VIVANTE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_SVT", u"SCIENCES DE LA VIE ET DE LA TERRE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_PhysiqueChimie", u"PHYSIQUE-CHIMIE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EPS", u"ÉDUCATION PHYSIQUE ET SPORTIVE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_ArtsPlastiques", u"ARTS PLASTIQUES"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EducationMusicale", u"ÉDUCATION MUSICALE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_Technologie", u"TECHNOLOGIE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_LV2", u"DEUXIÈME LANGUE VIVANTE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_Latin", u"OPTION FACULTATIVE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_Grec", u"OPTION FACULTATIVE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_LangueRegionale", u"OPTION FACULTATIVE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_HistoireGeographie", u"HISTOIRE-GÉOGRAPHIE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EducationCivique", u"ÉDUCATION CIVIQUE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_SciencesPhysiques", u"SCIENCES PHYSIQUES"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_VieSocialeEtPprofessionnelle", u"PRÉVENTION SANTÉ ENVIRONNEMENT"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EducationArtistique", u"ÉDUCATION ARTISTIQUE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_HistGeoEdCivique", u"HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EconomieFamillialeEtSociale", u"ÉCONOMIE FAMILIALE ET SOCIALE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_EducationSocioCulturelle", u"ÉDUCATION SOCIO-CULTURELLE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_SciencesTechnologie", u"SCIENCES ET TECHNOLOGIE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_SectTechnAgricTert",
     u"TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_DecouvProfession6H", u"DÉCOUVERTE PROFESSIONNELLE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_DecouvProfession3H", u"OPTION FACULTATIVE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_VieScolaire", u"VIE SCOLAIRE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_B2I", u"B2I"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_NiveauA2EnLangueEtrangere", u"LANGUES VIVANTES"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_NiveauA2EnLangueRegionale", u"NIVEAU A2 EN LANGUE RÉGIONALE"},
    {"TableAmb_MetaMatiere_RS_LibelleLong_HistoireDesArts", u"HISTOIRE DES ARTS"},
};
static_assert(std::size(LibellesOrigines) == OCMM_Pre_HistoireDesArts);
static_assert(std::size(LibellesLongsOrigines) == OCMM_Pre_HistoireDesArts);

QString TexteOrigine(const TChaineRessource (&ATable)[OCMM_Pre_HistoireDesArts],
                     TypeOrigineCreationMetaMatiere AOrigine) {
    const auto i = std::size_t(AOrigine);
    return i >= 1 && i <= std::size(ATable) ? ChargerChaineRessource(ATable[i - 1]) : QString();
}

bool EstOriginePredefinie(TypeOrigineCreationMetaMatiere AOrigine) {
    return AOrigine >= OCMM_Pre_Francais && AOrigine <= OCMM_Pre_HistoireDesArts;
}

} // namespace

QString TXiMetaMatiere::GetLibelleOrigine(TypeOrigineCreationMetaMatiere AOrigine) {
    return TexteOrigine(LibellesOrigines, AOrigine);
}

QString TXiMetaMatiere::GetLibelleLongOrigine(TypeOrigineCreationMetaMatiere AOrigine) {
    return TexteOrigine(LibellesLongsOrigines, AOrigine);
}

uint32_t TXiMetaMatiere::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle);
}

uint32_t TXiMetaMatiere::GetNumeroParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) {
    TypeMetaMatiere cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiMetaMatiere::GetNumerosParNumeroPilierDeCompetence(uint32_t ANumeroPilier, TCardinalDynArray& ANumeros) {
    TypeMetaMatiere cle;
    cle.NumeroPilierDeCompetence = ANumeroPilier;
    ANumeros = FIndexNumeroPilierDeCompetence->ChercherNumeros(cle);
}

uint32_t TXiMetaMatiere::ChercherParLibelle(const QString& ALibelle, bool AToleree) {
    return NumeroParTexte(*this, FIndexLibelle, &TypeMetaMatiere::Libelle, ALibelle, AToleree);
}

bool TXiMetaMatiere::EstLV1(uint32_t ANumero) {
    return ANumero != 0 && ANumero == ChercherParLibelle(QStringLiteral("LV1"), false);
}

bool TXiMetaMatiere::EstLV2(uint32_t ANumero) {
    return ANumero != 0 && ANumero == ChercherParLibelle(QStringLiteral("LV2"), false);
}

bool TXiMetaMatiere::EstLV3(uint32_t ANumero) {
    return ANumero != 0 && ANumero == ChercherParLibelle(QStringLiteral("LV3"), false);
}

bool TXiMetaMatiere::Origine(uint32_t ANumero, TypeOrigineCreationMetaMatiere& AOrigine) const {
    const TypeMetaMatiere* a = Contenu(ANumero);
    if (!a)
        return false;
    AOrigine = a->OrigineCreation;
    return true;
}

bool TXiMetaMatiere::EstCreeeParUtilisateur(uint32_t ANumero) const {
    TypeOrigineCreationMetaMatiere o;
    return Origine(ANumero, o) && o == OCMM_Utilisateur;
}

bool TXiMetaMatiere::EstOptionFacultative(uint32_t ANumero) const {
    TypeOrigineCreationMetaMatiere o;
    return Origine(ANumero, o) && (o == OCMM_Pre_Latin || o == OCMM_Pre_Grec || o == OCMM_Pre_LangueRegionale);
}

bool TXiMetaMatiere::EstLangueVivantePredefinie(uint32_t ANumero) const {
    TypeOrigineCreationMetaMatiere o;
    return Origine(ANumero, o) && (o == OCMM_Pre_LV1 || o == OCMM_Pre_LV2 || o == OCMM_Pre_NiveauA2EnLangueEtrangere);
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const {
    const TypeMetaMatiere* a = Contenu(ANumero);
    return a && (a->OrigineCreation == OCMM_Pre_HistoireDesArts ||
                 a->Libelle == GetLibelleOrigine(OCMM_Pre_HistoireDesArts));
}

TColor TXiMetaMatiere::GetCouleur(uint32_t ANumero) const {
    const TypeMetaMatiere* a = Contenu(ANumero);
    return a ? a->CouleurMeta : CouleurMetaMatiereParDefaut;
}

void TXiMetaMatiere::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeMetaMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

void TXiMetaMatiere::GetLibelleLong(uint32_t ANumero, QString& ALibelle) const {
    const TypeMetaMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->LibelleLong : QString();
}

void TXiMetaMatiere::InitialiserArticleVide(TypeMetaMatiere& AArticle) {
    TXiMetaMatiere_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCMM_Utilisateur;
    AArticle.CouleurMeta = CouleurMetaMatiereParDefaut;
    AArticle.Ordre = 0xFFFFFFFFu;
    AArticle.EstAffichee = true;
}

TypeModeIndexation TXiMetaMatiere::DeclIndexOrigineCreation(const TypeMetaMatiere& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
