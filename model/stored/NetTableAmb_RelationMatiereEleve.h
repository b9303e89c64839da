#pragma once
// The stored forms of the subjects a student takes and of the subject groups
// under which a student's subject or service counts
// (model/stored/decl/MatieresElevesEtExamens.toml).
//
// Grades files before 20 kept the relations of students moved to the history
// tables: a relation whose student is not in the base but was moved there is
// dropped without a message. A relation whose student is neither in the base
// nor in the history keeps its missing-student error.

#include "model/stored/decl/MatieresElevesEtExamens.h"

namespace vsm {

// The year kinds of grades files before 20, in the opposite order.
enum TypeGenreAnneeKvAvantAmberon : uint8_t { IA_KvPrecedente, IA_KvEnCours };

// The year kind a stored old one stands for.
inline TypeGenreAnnee GenreAnneeDepuisAncien(uint8_t AAncien) {
    return AAncien == IA_KvPrecedente ? IA_Precedente : IA_EnCours;
}

// AErreur becomes the abandon of the record when the student of old ident
// AIdentEleve was moved to the history; it is left as it is otherwise.
void AbandonnerSiEleveHistorique(const TNetXi& ANet, uint32_t AIdentEleve, IPtr<IErreur>& AErreur);

class TNetRelationMatiereEleveKORAvantAmberon : public TNetRelationMatiereEleveKORAvantAmberon_Base {
public:
    using TNetRelationMatiereEleveKORAvantAmberon_Base::TNetRelationMatiereEleveKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationMatiereEleveKORAvantAmberon& ASource,
                          TypeRelationMatiereEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetRelationMetaMatiereEleveKORAvantAmberon : public TNetRelationMetaMatiereEleveKORAvantAmberon_Base {
public:
    using TNetRelationMetaMatiereEleveKORAvantAmberon_Base::TNetRelationMetaMatiereEleveKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationMetaMatiereEleveKORAvantAmberon& ASource,
                          TypeRelationMetaMatiereEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
