#include "model/stored/NetTableAmb_NiveauDAcquisition.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"

namespace vsm {

namespace {

struct TNiveauDAcquisitionInitial {
    const TChaineRessource& Libelle;
    const char16_t* Abreviation;
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
};

constexpr TColor cVert = 32768;
constexpr TColor cJaune = 65535;
constexpr TColor cRouge = 255;
constexpr TColor cBlanc = 16777215;
constexpr TypeChoixValidationCompetence cEvaluation = ChoixValidation(tGVC_Evaluation);
constexpr TypeChoixValidationCompetence cTous =
    ChoixValidation(tGVC_Evaluation) | ChoixValidation(tGVC_Item) | ChoixValidation(tGVC_Competence);

// By origin, from 1.
const TNiveauDAcquisitionInitial cNiveauxInitiaux[] = {
    {NetTableAmb_NiveauDAcquisition_RS_Expert, u"A+", cVert, cEvaluation, true},
    {NetTableAmb_NiveauDAcquisition_RS_Acquis, u"A", cVert, cTous, false},
    {NetTableAmb_NiveauDAcquisition_RS_PresqueAcquis, u"B", cVert, cEvaluation, true},
    {NetTableAmb_NiveauDAcquisition_RS_EnCoursAcquisition, u"C", cJaune, cEvaluation, true},
    {NetTableAmb_NiveauDAcquisition_RS_DebutAcquisition, u"D", cJaune, cEvaluation, true},
    {NetTableAmb_NiveauDAcquisition_RS_NonAcquis, u"N", cRouge, cTous, false},
    {NetTableAmb_NiveauDAcquisition_RS_Absent, u"Abs", cBlanc, cTous, false},
    {NetTableAmb_NiveauDAcquisition_RS_NonEvalue, u"Ne", cBlanc, ChoixValidation(tGVC_Competence), false}};

} // namespace

uint32_t TGestionnaireArticlesInitiauxNiveauDAcquisition::CreerNiveauDAcquisitionInitial(
    bool ASansCreation, TypeOrigineCreationNiveauDAcquisition AOrigine) {
    auto* niveaux = static_cast<TXiNiveauDAcquisition*>(TableNetDansBase<TXiNiveauDAcquisition>(BaseXiAmb()));
    if (!niveaux || AOrigine == OCNDA_Utilisateur || uint32_t(AOrigine) > std::size(cNiveauxInitiaux))
        return 0;
    TypeNiveauDAcquisition n;
    niveaux->InitialiserArticle(n);
    n.OrigineCreation = AOrigine;
    uint32_t numero = niveaux->IndexOrigineCreation()->ChercherPremier(n);
    if (numero != 0 || ASansCreation)
        return numero;
    const TNiveauDAcquisitionInitial& modele = cNiveauxInitiaux[AOrigine - 1];
    n.Ordre = int32_t(AOrigine);
    n.Abreviation = QString::fromUtf16(modele.Abreviation);
    n.Libelle = ChargerChaineRessource(modele.Libelle);
    n.Couleur = modele.Couleur;
    n.ActifPour = modele.ActifPour;
    n.Modifiable = modele.Modifiable;
    try {
        numero = niveaux->Creer(n);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Niveau d'acquisition %1 non créé : %2").arg(n.Libelle, e.Message()));
        numero = 0;
    }
    return numero;
}

void TGestionnaireArticlesInitiauxNiveauDAcquisition::DeclarerArticlesParDefaut(bool ASansCreation) {
    for (uint8_t origine = OCNDA_Expert; origine <= OCNDA_NonEvalue; ++origine)
        CreerNiveauDAcquisitionInitial(ASansCreation, TypeOrigineCreationNiveauDAcquisition(origine));
}

} // namespace vsm
