#pragma once
// The sequences in which absences are counted and reported. Each code is held
// once; each predefined sequence (M1 to M5, S0 to S4) exists at most once and
// is found by its origin, the user's sequences are not in the origin index.

#include "model/tables/decl/Sequences.h"

#include <QtCore/QChar>

namespace vsm {

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {
public:
    using TXiSequenceAbsence_Base::TXiSequenceAbsence_Base;

    // The character between hours and minutes in the time texts: the third
    // character of the first five-character start text, in article-number
    // order; ':' when there is none.
    QChar GetSeparateurHeure() const;
    // The start of the morning sequence that starts first and the end of the
    // one that starts last (not the greatest end); 0 without morning sequence.
    TDateTime GetDebutMatin();
    TDateTime GetFinMatin();
    // The same for the afternoon sequences.
    TDateTime GetDebutApresMidi();
    TDateTime GetFinApresMidi();

    // The predefined sequence of that origin; 0 for the user's origin or when absent.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationSequenceAbsence AOrigine);
    // The origin of a predefined code: the code trimmed of blanks and control
    // characters, compared regardless of case; OCSA_Utilisateur for any other.
    static TypeOrigineCreationSequenceAbsence OrigineParLibelle(const QString& ACode);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeSequenceAbsence& AArticle) override {
        return AArticle.OrigineCreation != OCSA_Utilisateur ? modeUnique : modeNonIndexe;
    }

private:
    // The first and the last sequence of that part of the day by start time; 0 when none.
    void Extremes(TypeGenreSequence AGenre, uint32_t& APremiere, uint32_t& ADerniere);
};

} // namespace vsm
