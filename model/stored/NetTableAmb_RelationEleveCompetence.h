#pragma once
// The stored forms of the students' competence validations
// (model/stored/decl/RelationEleveCompetence.toml): the validator taken by its
// kind, the older layouts of grades files, and the converter that merges the
// per-period validations of grades files before 12 into one per competence.

#include "core/objects/ObjetInterfacable.h"
#include "model/stored/decl/RelationEleveCompetence.h"
#include "store/net/DictionnaireConvertisseurs.h"

#include <map>
#include <tuple>

namespace vsm {

class TBaseXi;

inline constexpr char16_t NomConvertisseurEleveCompetenceAvantKor12[] = u"RelationEleveCompetenceAvantKor12";
// The idents of the pillar assessments of grades files before 12, old to new
// (filled while that table is read).
inline constexpr char16_t NomTranslateurRelationElevePilierAvantKor12[] = u"RelationElevePilierDeCompetenceAvantKor12";

// The acquisition level of an old validation code (0 for none), made offered
// for items, or for evaluations, when it is not yet. A level that cannot be
// changed is still given, unchanged.
uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(TBaseXi* ABase, uint8_t AEvaluation);
uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(TBaseXi* ABase, uint8_t AEvaluation);

// The built-in acquisition levels, made when missing: for the older layouts
// whose fixed codes become levels, before their first record.
void CreerNiveauxDAcquisitionInitiaux(TBaseXi* ABase);

// The person who validated, by kind: none for tGI_Administratif (whatever the
// other side holds), an error "Individu inexistant" and 0 for an inspector or
// a kind outside the enumeration, otherwise translated in the base's table of
// that kind, 0 being an error. ALecture: ident to number, else number to ident.
uint32_t ConvertirIndividuValidation(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture, uint8_t AGenre,
                                     uint32_t AValeur, IPtr<IErreur>& AErreur);

// The validations of grades files before 12, one per grading period: for each
// student, competence and pillar assessment, the one that wins. Once the whole
// base is read, each validation of the table takes the winning level and, when
// it has no date, the end of the winner's period. A validation that cannot be
// changed is left as read.
class TConvertisseurEleveCompetenceAvantKor12 : public TObjetInterfacable, public IConvertisseurPostLecture {
    VSM_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurEleveCompetenceAvantKor12(TBaseXi* ABase) : FBase(ABase) {}

    // A whole-year validation (period 0) with a level replaces any other; a
    // per-period one with a level replaces one of a period of lower number; a
    // validation without level never replaces one already kept.
    void MemoriserEvaluation(uint32_t AEleve, uint32_t ACompetence, uint32_t ANiveau, uint32_t APeriode,
                             uint32_t ARelationElevePilier);
    // The kept level, and the end of its period (of the continuous year for
    // period 0) as the year settings give it; False when nothing is kept.
    bool ChercherEvaluationRetenue(uint32_t AEleve, uint32_t ACompetence, uint32_t ARelationElevePilier,
                                   TDateTime& ADate, uint32_t& ANiveau) const;
    void Traiter(IPtr<IErreur>& AErreur) override;

private:
    using TCle = std::tuple<uint32_t, uint32_t, uint32_t>;
    struct TEvaluationRetenue {
        uint32_t NumeroPeriode = 0;
        uint32_t NumeroNiveauDAcquisition = 0;
    };
    TBaseXi* FBase;
    std::map<TCle, TEvaluationRetenue> FEvaluations;
};

// The validator taken by its kind.
class TNetRelationEleveCompetence : public TNetRelationEleveCompetence_Base {
public:
    using TNetRelationEleveCompetence_Base::TNetRelationEleveCompetence_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveCompetence& ASource, TypeRelationEleveCompetence& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationEleveCompetence& ASource, TypeNetRelationEleveCompetence& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 22: the lock date is the validation date.
class TNetRelationEleveCompetenceKORAvant22_0_0 : public TNetRelationEleveCompetenceKORAvant22_0_0_Base {
public:
    using TNetRelationEleveCompetenceKORAvant22_0_0_Base::TNetRelationEleveCompetenceKORAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationEleveCompetenceKORAvant22_0_0& ASource,
                          TypeRelationEleveCompetence& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: the level of the old code, the built-in levels made
// before the first record.
class TNetRelationEleveCompetenceAvantAmberon : public TNetRelationEleveCompetenceAvantAmberon_Base {
public:
    using TNetRelationEleveCompetenceAvantAmberon_Base::TNetRelationEleveCompetenceAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationEleveCompetenceAvantAmberon& ASource,
                          TypeRelationEleveCompetence& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: each validation recorded in the converter; the
// second one of a student, competence and pillar assessment is refused
// ("Conversion RelationEleveCompetence Avant K12 => doublon d'article
// possible"), its level kept by the converter all the same.
class TNetRelationEleveCompetenceKORAvant12_0_0 : public TNetRelationEleveCompetenceKORAvant12_0_0_Base {
public:
    using TNetRelationEleveCompetenceKORAvant12_0_0_Base::TNetRelationEleveCompetenceKORAvant12_0_0_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationEleveCompetenceKORAvant12_0_0& ASource,
                          TypeRelationEleveCompetence& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12 get the merging converter, once the table has a stored form.
void ApresInstanciationRelationEleveCompetence(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
