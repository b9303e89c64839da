#include "model/tables/TableAmb_RelationQuestionnaireRepondant.h"

#include "platform/rtl/Chaines.h"
#include "platform/xml/DocumentXml.h"

namespace vsm {

void TXiRelationQuestionnaireRepondant::InitialiserArticleVide(TypeRelationQuestionnaireRepondant& AArticle) {
    TXiRelationQuestionnaireRepondant_Base::InitialiserArticleVide(AArticle);
    AArticle.EtatQuestionnaire = EQR_EnCours;
}

TCardinalDynArray TXiRelationQuestionnaireRepondant_Base::ListerParQuestionnaire(uint32_t AQuestionnaire) {
    TypeRelationQuestionnaireRepondant cle;
    cle.NumeroQuestionnaire = AQuestionnaire;
    return FIndexNumeroQuestionnaireGenreRepondantNumeroRepondant->ChercherNumeros(cle, 1);
}

namespace {

const QString ElementReponses = QStringLiteral("reponses");
const QString ElementQuestion = QStringLiteral("question");
const QString ElementReponse = QStringLiteral("reponse");
const QString AttributId = QStringLiteral("id");

bool EstQuestion(const xml::TNoeud& ANoeud) {
    return ANoeud.Type() == xml::TypeNoeud::Element && ANoeud.Nom() == ElementQuestion;
}

} // namespace

int32_t TXiRelationQuestionnaireRepondant_Base::EnregistrerReponse(TypeXMLCompresse& AReponses, uint32_t AQuestion,
                                                                   const QStringList& AValeurs) {
    xml::TDocument document;
    AReponses.ChargerDocumentXML(document);
    const QString id = QString::number(AQuestion);
    xml::TNoeud racine = document.ElementRacine();
    if (racine) {
        // The former answer to that question, matched on its attribute.
        for (const xml::TNoeud& enfant : racine.Enfants()) {
            if (EstQuestion(enfant) && enfant.Attribut(AttributId) == id) {
                racine.SupprimerEnfant(enfant);
                break;
            }
        }
    } else {
        racine = document.CreerElement(ElementReponses);
        document.SetElementRacine(racine);
    }
    xml::TNoeud question = document.CreerElement(ElementQuestion);
    if (AValeurs.size() == 1) {
        question.SetTexte(Trim(AValeurs.first()));
    } else {
        for (const QString& valeur : AValeurs) {
            xml::TNoeud reponse = document.CreerElement(ElementReponse);
            reponse.SetTexte(Trim(valeur));
            question.AjouterEnfant(reponse);
        }
    }
    question.SetAttribut(AttributId, id);
    racine.AjouterEnfant(question);
    int32_t nombre = 0;
    for (const xml::TNoeud& enfant : racine.Enfants())
        if (EstQuestion(enfant))
            ++nombre;
    AReponses.EnregistrerDocumentXML(document);
    return nombre;
}

} // namespace vsm
