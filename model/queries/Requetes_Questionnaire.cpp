#include "model/queries/Requetes_Questionnaire.h"

#include "core/calendar/Type_XMLCompresse.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_Questionnaire.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Conversions.h"

namespace vsm {

using namespace UtilitairesCalculNote;

namespace {

const QString ElementQuestion = QStringLiteral("question");
const QString ElementReponse = QStringLiteral("reponse");
const QString AttributId = QStringLiteral("id");
const QString AttributFraction = QStringLiteral("fraction");

QList<xml::TNoeud> Enfants(const xml::TNoeud& AParent, const QString& ANom) {
    QList<xml::TNoeud> resultat;
    if (AParent.EstNul())
        return resultat;
    for (const xml::TNoeud& enfant : AParent.Enfants())
        if (enfant.Type() == xml::TypeNoeud::Element && enfant.Nom() == ANom)
            resultat.append(enfant);
    return resultat;
}

// The answer to question AId, matched in code on its attribute.
xml::TNoeud Reponse(const xml::TNoeud& ARacine, const QString& AId) {
    for (const xml::TNoeud& question : Enfants(ARacine, ElementQuestion))
        if (question.AAttribut(AttributId) && question.Attribut(AttributId) == AId)
            return question;
    return {};
}

// A "reponse" child holding text: the answer is free text.
bool ATexteLibre(const xml::TNoeud& AReponse) {
    for (const xml::TNoeud& reponse : Enfants(AReponse, ElementReponse))
        for (const xml::TNoeud& enfant : reponse.Enfants())
            if (enfant.Type() == xml::TypeNoeud::Texte || enfant.Type() == xml::TypeNoeud::CData)
                return true;
    return false;
}

} // namespace

TRequetesQuestionnaire::TRequetesQuestionnaire(TBaseXi* ABase, TXiCahierDeTexte* AXiCahierDeTexte,
                                               TRequetesCalculMoyenne* ACalculMoyenne,
                                               TXiQuestionnaire* AXiQuestionnaire)
    : TRequetesXi(ABase), FXiCahierDeTexte(AXiCahierDeTexte), FCalculMoyenne(ACalculMoyenne),
      FXiQuestionnaire(AXiQuestionnaire) {}

uint16_t TRequetesQuestionnaire::CalculerNoteReponses(uint32_t AQuestionnaire,
                                                      const TypeXMLCompresse& AReponses) const {
    TypeQuestionnaire questionnaire;
    if (!FXiQuestionnaire->LireArticleSiExiste(AQuestionnaire, questionnaire))
        return NotePasDeNote;
    TypeTableauDeNotes tableau;
    InitialiserTableauDeNotes(tableau);
    xml::TDocument solutions;
    questionnaire.Solutions.ChargerDocumentXML(solutions);
    xml::TDocument reponses;
    AReponses.ChargerDocumentXML(reponses);
    const xml::TNoeud racineReponses = reponses.ElementRacine();
    for (const xml::TNoeud& question : Enfants(solutions.ElementRacine(), ElementQuestion)) {
        const xml::TNoeud reponse = Reponse(racineReponses, question.Attribut(AttributId));
        uint16_t valeur = NoteNonRendu;
        if (!reponse.EstNul()) {
            if (ATexteLibre(reponse))
                continue;
            int32_t position = 0;
            if (!TryStrToInt(reponse.Texte(), position))
                continue;
            const QList<xml::TNoeud> possibles = Enfants(question, ElementReponse);
            if (position < 1 || position > possibles.size())
                continue;
            int32_t fraction = 0;
            // A fraction that is no number, or no grade code, counts as 0.
            if (!TryStrToInt(possibles[position - 1].Attribut(AttributFraction), fraction) || fraction < 0 ||
                fraction > 0xFFFF)
                fraction = 0;
            valeur = uint16_t(fraction);
        }
        FCalculMoyenne->AjouterNote(valeur, CoefficientUn, false, false, false, NoteVingt, false, tableau);
    }
    return FCalculMoyenne->CalculerMoyenne(tableau, true, CoefficientUn, CoefficientUn, Type_Arrondi::PasDArrondi);
}

} // namespace vsm
