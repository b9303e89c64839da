#pragma once
// The lines of the students' orientation procedure: one per student, stage
// and rank, each naming the wished path, speciality, option, receiving
// establishment and zone, with the council's opinion and the family's answer.

#include "model/tables/decl/OrientationsEleves.h"

#include <QtCore/QString>

namespace vsm {

class TXiOrientationEleve : public TXiOrientationEleve_Base {
public:
    using TXiOrientationEleve_Base::TXiOrientationEleve_Base;

    // The student's line of that stage and rank; 0 when none.
    uint32_t GetNumeroParEleveGenreOrdre(uint32_t ANumeroEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
    // The student's lines by stage, then rank.
    void GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
    // The lines whose field equals ANumero, by number.
    void GetNumerosParNumeroEtablissement(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroOption(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroOrientation(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroSpecialite(uint32_t ANumero, TCardinalDynArray& ANumeros);
    void GetNumerosParNumeroZone(uint32_t ANumero, TCardinalDynArray& ANumeros);

    // Texts of a line's referenced articles; empty when the line or the article does not exist.
    QString GetLibelleOrientation(uint32_t ANumero) const;
    QString GetLibelleSpecialite(uint32_t ANumero) const;
    // The option's three texts each followed by a blank but the last, empty ones included.
    QString GetLibelleOption(uint32_t ANumero) const;
    QString GetNomEtablissement(uint32_t ANumero) const;
    QString GetLibelleZone(uint32_t ANumero) const;
    // The long or short text of the council's opinion; empty when the line does not exist.
    QString GetLibelleAvisConseil(uint32_t ANumero, bool ALong) const;
    // Empty for 0; the text of GetAcceptationDesParents otherwise, so a line
    // that does not exist gives the text of no answer.
    QString GetLibelleAcceptationDesParents(uint32_t ANumero) const;

    // The speciality (option) text of the last line, by number, of the path
    // that belongs to the student, even an empty one; empty when none.
    QString GetLibelleSpecialiteDEleve(uint32_t ANumeroOrientation, uint32_t ANumeroEleve);
    QString GetLibelleOptionDEleve(uint32_t ANumeroOrientation, uint32_t ANumeroEleve);
};

} // namespace vsm
