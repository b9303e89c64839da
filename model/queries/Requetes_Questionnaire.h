#pragma once
// The grade a set of answers earns on an online questionnaire, from the
// solutions stored with it.

#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TRequetesCalculMoyenne;
class TXiCahierDeTexte;
class TXiQuestionnaire;
class TypeXMLCompresse;

class TRequetesQuestionnaire : public TRequetesXi {
public:
    TRequetesQuestionnaire(TBaseXi* ABase, TXiCahierDeTexte* AXiCahierDeTexte, TRequetesCalculMoyenne* ACalculMoyenne,
                           TXiQuestionnaire* AXiQuestionnaire);

    // The average, on 20 with coefficient 1 each, of the answered questions'
    // values: the "fraction" of the chosen response, "not handed in" for an
    // unanswered question; a question answered by free texts, or by a response
    // that is not there, does not count. NotePasDeNote when the questionnaire
    // does not exist. Unreadable solutions or answers raise.
    uint16_t CalculerNoteReponses(uint32_t AQuestionnaire, const TypeXMLCompresse& AReponses) const;

private:
    TXiCahierDeTexte* FXiCahierDeTexte;
    TRequetesCalculMoyenne* FCalculMoyenne;
    TXiQuestionnaire* FXiQuestionnaire;
};

} // namespace vsm
