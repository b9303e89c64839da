#pragma once
// The stored forms of the follow-up entries of absences and lateness and of
// the infirmary's symptoms with their seven built-in ones
// (model/stored/decl/SuivisEtSymptomes.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SuivisEtSymptomes.h"

namespace vsm {

// The kind of an entry of a gradebook file before 20 from its old numbering:
// 0 absence, 1 lateness, 3 missed meal, 4 boarding absence; any other value
// is an absence.
TypeGenreAbsenceRetard GenreAbsenceRetardDeGenreSuivi(uint16_t AGenreSuivi);

// The kind is stored widened to a Word (read from its low byte); the element
// is found (required) in the table of its kind, a kind beyond the known ones
// naming nothing, without error; then the media, staff members and templates
// (optional). The letter model's name and the file name are written empty.
class TNetSuiviAbsenceRetard : public TNetSuiviAbsenceRetard_Base {
public:
    using TNetSuiviAbsenceRetard_Base::TNetSuiviAbsenceRetard_Base;

protected:
    void CompleterLecture(const TypeNetSuiviAbsenceRetard& ASource, TypeSuiviAbsenceRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeSuiviAbsenceRetard& ASource, TypeNetSuiviAbsenceRetard& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetSuiviAbsenceRetardKORAvantAmberon : public TNetSuiviAbsenceRetardKORAvantAmberon_Base {
public:
    using TNetSuiviAbsenceRetardKORAvantAmberon_Base::TNetSuiviAbsenceRetardKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetSuiviAbsenceRetardKORAvantAmberon& ASource, TypeSuiviAbsenceRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetSuiviAbsenceRetardKORAvant12_0_0 : public TNetSuiviAbsenceRetardKORAvant12_0_0_Base {
public:
    using TNetSuiviAbsenceRetardKORAvant12_0_0_Base::TNetSuiviAbsenceRetardKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetSuiviAbsenceRetardKORAvant12_0_0& ASource, TypeSuiviAbsenceRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Gradebook files before 20: the built-in symptoms are known by their label.
class TNetSymptomeMedicalKORAvantAmberon : public TNetSymptomeMedicalKORAvantAmberon_Base {
public:
    using TNetSymptomeMedicalKORAvantAmberon_Base::TNetSymptomeMedicalKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetSymptomeMedicalKORAvantAmberon& ASource, TypeSymptomeMedical& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The seven built-in symptoms: each found by its origin; failing that, and
// unless creation is off, found by its label or made, then given its origin.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // The symptom once done; 0 when there is none.
    uint32_t CreerSymptomeMedicalInitial(bool ASansCreation, TypeOrigineCreationSymptomeMedical AOrigine,
                                         const QString& ALibelle);
};

} // namespace vsm
