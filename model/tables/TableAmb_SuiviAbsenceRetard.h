#pragma once
// The follow-up of an absence, a lateness, a missed meal or a boarding
// absence: each entry records a letter or an SMS sent about the event and the
// reply that came back. Letters and SMS are counted per recipient kind.

#include "model/tables/decl/SuiviAbsences.h"

#include <optional>

namespace vsm {

// A set of recipient kinds of letter and SMS templates: bit k for kind k
// (0 to 15); a template whose kind lies outside never matches.
using TypeEnsembleGenresDestinataire = uint16_t;

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
public:
    using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;

    // The event's entries, in the order of the follow-up index.
    TCardinalDynArray GetNumerosDeLElement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);
    TCardinalDynArray GetNumerosParLettreType(uint32_t ANumeroLettreType);
    TCardinalDynArray GetNumerosParSMSType(uint32_t ANumeroSMSType);
    TCardinalDynArray GetNumerosParPersonnelEnvoi(uint32_t ANumeroPersonnel);
    TCardinalDynArray GetNumerosParPersonnelReponse(uint32_t ANumeroPersonnel);
    TCardinalDynArray GetNumerosParMediaEnvoi(uint32_t ANumeroMedia);
    TCardinalDynArray GetNumerosParMediaReponse(uint32_t ANumeroMedia);

    // No letter, no SMS, no sending medium, no reply medium.
    static bool EstVide(const TypeSuiviAbsenceRetard& ASuivi);
    // The event has an entry without sending medium.
    bool ExisteSuiviSansMediaEnvoi(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);
    // The event's entry whose other key fields are all zero or empty; 0 when none.
    uint32_t GetSuiviVide(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);
    // Some letter or SMS of the event had a reply.
    bool ExisteCourrierAvecReponse(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre);
    // The event's letters whose template's recipient kind is in the set.
    TypeEnsembleCardinal GetCourriersPourDestinataires(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                       TypeEnsembleGenresDestinataire ADestinataires);
    // The same, sent on the day of ADate.
    TypeEnsembleCardinal GetCourriersPourDestinatairesALaDate(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                              TDateTime ADate,
                                                              TypeEnsembleGenresDestinataire ADestinataires);
    uint32_t NombreCourriers(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                             TypeEnsembleGenresDestinataire ADestinataires);
    // The event's entries whose SMS template exists and has a recipient kind in the set.
    uint32_t NombreSMS(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                       TypeEnsembleGenresDestinataire ADestinataires);

    uint32_t NombreCourriersAbsence(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriers(AElement, GAR_Absence, ADest);
    }
    uint32_t NombreCourriersRetard(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriers(AElement, GAR_Retard, ADest);
    }
    uint32_t NombreCourriersAbsenceRepas(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriers(AElement, GAR_AbsenceRepas, ADest);
    }
    uint32_t NombreCourriersAbsenceInternat(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriers(AElement, GAR_AbsenceInternat, ADest);
    }
    bool ExisteCourrierAbsence(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriersAbsence(AElement, ADest) > 0;
    }
    bool ExisteCourrierRetard(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriersRetard(AElement, ADest) > 0;
    }
    bool ExisteCourrierAbsenceRepas(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriersAbsenceRepas(AElement, ADest) > 0;
    }
    bool ExisteCourrierAbsenceInternat(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreCourriersAbsenceInternat(AElement, ADest) > 0;
    }
    uint32_t NombreSMSAbsence(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMS(AElement, GAR_Absence, ADest);
    }
    uint32_t NombreSMSRetard(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMS(AElement, GAR_Retard, ADest);
    }
    uint32_t NombreSMSAbsenceRepas(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMS(AElement, GAR_AbsenceRepas, ADest);
    }
    uint32_t NombreSMSAbsenceInternat(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMS(AElement, GAR_AbsenceInternat, ADest);
    }
    bool ExisteSMSAbsence(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMSAbsence(AElement, ADest) > 0;
    }
    bool ExisteSMSRetard(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMSRetard(AElement, ADest) > 0;
    }
    bool ExisteSMSAbsenceRepas(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMSAbsenceRepas(AElement, ADest) > 0;
    }
    bool ExisteSMSAbsenceInternat(uint32_t AElement, TypeEnsembleGenresDestinataire ADest) {
        return NombreSMSAbsenceInternat(AElement, ADest) > 0;
    }

private:
    // Whether a template's recipient kind belongs to the set.
    static bool DestinataireDans(int32_t AGenreDestinataire, TypeEnsembleGenresDestinataire ADestinataires) {
        return AGenreDestinataire >= 0 && AGenreDestinataire <= 15 && (ADestinataires >> AGenreDestinataire) & 1u;
    }
    // The event's letters to those recipients; on the day of ADate when given.
    TypeEnsembleCardinal Courriers(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                   std::optional<TDateTime> ADate, TypeEnsembleGenresDestinataire ADestinataires);
};

} // namespace vsm
