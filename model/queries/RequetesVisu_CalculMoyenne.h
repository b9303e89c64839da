#pragma once
// Grade codes as the screens and printouts write them, a typed grade read
// back into a code, and the step-by-step description of an average.

#include "model/queries/Requetes_CalculMoyenne.h"

#include <QtCore/QString>

namespace vsm {

class TDescriptionCalculMoyenne;

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
public:
    TRequetesVisuCalculMoyenne(TBaseXi* ABase, TRequetesCalculMoyenne* ACalculMoyenne);

    // The long or short text of a special code (empty for no grade), else the
    // value in the regional format: "0.00", "00.00" with ADeuxChiffres, "000.0"
    // from 100.00 on; bit 15 is a minus sign.
    void NoteEnChaine(uint16_t ANote, bool ADeuxChiffres, bool AAbrege, QString& ATexte) const;
    // A typed grade: a special grade by its first (and for two of them last)
    // letter, else a number; a text that is neither raises EConvertError.
    uint16_t ChaineEnNote(const QString& ATexte) const;
    // "0.##": 2, 1.5, 0.75; empty for no grade.
    void NoteEnChaineCompacte(uint16_t ANote, QString& ATexte) const;
    // The formula of the average of ATableau (a student's grades in a
    // service), with its options when ADescription.PourMoyenneNette.
    void DecrireCalculMoyenne(TDescriptionCalculMoyenne& ADescription, const TypeTableauDeNotes& ATableau,
                              uint16_t ACoefMeilleureNote, uint16_t ACoefPireNote, uint16_t APoints,
                              TRequetesCalculMoyenne::TypeArrondi AArrondi) const;

private:
    TRequetesCalculMoyenne* FCalculMoyenne;
    QString FAbsent, FDispense, FNonNote, FInapte, FNonRendu;
    QString FAbsentAbrege, FDispenseAbrege, FNonNoteAbrege;
};

} // namespace vsm
