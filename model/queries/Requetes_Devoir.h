#pragma once
// The assessments of a service, a class or a group, following on request the
// sub-services (option 1), the child subject services (option 2) and leaving
// out what counts in a period whose grades are closed for the class (option
// 4); the assessments before or after a date.

#include "core/containers/DynArray.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;
class TXiService;

class TRequetesDevoir : public TRequetesXi {
public:
    static constexpr uint8_t cAvecSousServices = 1;
    static constexpr uint8_t cAvecServicesFils = 2;
    static constexpr uint8_t cSansPeriodesCloturees = 4;
    // Any numeric grade, for GetDevoirsDEleveAvecNote.
    static constexpr uint16_t cNoteNumerique = 0x7FFF;

    TRequetesDevoir(TBaseXi* ABase, TXiDevoir* AXiDevoir, TXiService* AXiService,
                    TXiRelationDevoirService* AXiRelationDevoirService,
                    TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
                    TXiNoteDEleve* AXiNoteDEleve);

    // Assessment numbers (ADevoirs) or assessment-service relation numbers.
    // A non-empty teacher list keeps a class service's own assessments only
    // when one of its teachers is listed. Raises EExceptionArticleInexistant
    // for a service that does not exist.
    void GetDevoirsSelonOptions(uint32_t AService, uint8_t AOptions, std::span<const uint32_t> AProfesseurs,
                                bool ADevoirs, TCardinalDynArray& AResultat) const;
    void GetDevoirsDuService(uint32_t AService, uint8_t AOptions, std::span<const uint32_t> AProfesseurs,
                             TCardinalDynArray& AResultat) const {
        GetDevoirsSelonOptions(AService, AOptions, AProfesseurs, true, AResultat);
    }
    void GetRelationsDevoirsDuService(uint32_t AService, uint8_t AOptions, std::span<const uint32_t> AProfesseurs,
                                      TCardinalDynArray& AResultat) const {
        GetDevoirsSelonOptions(AService, AOptions, AProfesseurs, false, AResultat);
    }
    void GetDevoirsDeClasse(uint32_t AClasse, TCardinalDynArray& AResultat) const;
    void GetDevoirsDeGroupe(uint32_t AGroupe, TCardinalDynArray& AResultat) const;
    bool EstGroupeSansDevoir(uint32_t AGroupe) const;
    bool EstServiceSansDevoir(uint32_t AService) const;
    // The assessments of the service (a part service: its group service) in
    // which the student has ANote, or any numeric grade for cNoteNumerique.
    void GetDevoirsDEleveAvecNote(uint16_t ANote, uint32_t AService, uint32_t AEleve,
                                  TCardinalDynArray& ADevoirs) const;
    void GetDevoirsAPSADuService(uint32_t AService, TCardinalDynArray& ADevoirs) const;
    // Those dated strictly before ADate, earliest first.
    void GetDevoirsAvantDate(TDateTime ADate, TypeListeCardinal& ADevoirs) const;
    // Those dated strictly after ADate, latest first.
    void GetDevoirsApresDate(TDateTime ADate, TypeListeCardinal& ADevoirs) const;

private:
    void AjouterDevoirs(uint32_t AService, uint8_t AOptions, std::span<const uint32_t> AProfesseurs, bool ADevoirs,
                        TypeEnsembleCardinal& AResultat, TypeEnsembleCardinal& AVus) const;

    TXiDevoir* FXiDevoir;
    TXiService* FXiService;
    TXiRelationDevoirService* FXiRelationDevoirService;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
    TXiNoteDEleve* FXiNoteDEleve;
};

} // namespace vsm
