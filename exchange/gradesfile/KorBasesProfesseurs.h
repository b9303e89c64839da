#pragma once
// The register of the grades files exchanged with the teachers of a school
// base: one record per generated file, completed when the file comes back and
// is merged. The generation and merge flows record their work here; the
// history screen shows the register as rows (TXiRecapitulatifBasesProf), for
// the teachers and operations chosen in TSelectionExtractionBaseProf.
// Everything works on the current base. Main thread only.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_BasesProfesseurs.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/XiGenerique.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vsm {

class TBaseXiAmb;

// The counts a generation or an import carried.
struct TypeComptesBaseProf {
    uint32_t NbDevoirs = 0;
    uint32_t NbNotes = 0;
    uint32_t NbAppreciations = 0;
    uint32_t NbOrientationsEleve = 0;
};

// --- Register

// Creates a record for that teacher and generation with one slot filled;
// ANumeroCree receives its number. False when anything failed (nothing is
// then left behind).
bool CreerHistoriqueBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                             TDateTime ADate, const QString& AExecuteur, const TypeComptesBaseProf& AComptes,
                             TypeGenreImportExport AGenre, uint32_t* ANumeroCree = nullptr);
bool ModifierHistoriqueBaseProf(uint32_t ANumero, const TypeBasesProfesseurs& AEnregistrement);
// Deletes the records in one transaction; an empty list does nothing and
// succeeds. False when one of them could not be deleted (none is then).
bool SupprimerHistoriquesBasesProf(const std::vector<uint32_t>& ANumeros);

// Stops the walk when it answers true.
using TRappelBaseProf = bool (*)(uint32_t ANumeroBasesProfesseurs, void* AData);
// Every record in number order; the callback may delete the record it gets.
// True when the callback stopped the walk.
bool ParcourirBasesProf(TRappelBaseProf ARappel, void* AData);
// The records of one teacher, in number order, likewise.
bool ParcourirBasesProfDuProfesseur(uint32_t AProfesseur, TRappelBaseProf ARappel, void* AData);

// The greatest generation date, and import date, of the teacher's records; 0 when none.
TDateTime DateDerniereGeneration(uint32_t AProfesseur);
TDateTime DateDernierImport(uint32_t AProfesseur);
// The generation number, and the number of assessments generated, of the
// teacher's record with the greatest generation date; 0 when none.
uint32_t NumeroDerniereGeneration(uint32_t AProfesseur);
uint32_t NbDevoirsDerniereGeneration(uint32_t AProfesseur);
// The teacher's record with the latest import; 0 when no file of the teacher
// came back.
uint32_t DernierImport(uint32_t AProfesseur);

// Records the generation of a teacher's file with the teacher's current
// counts (assessments and grades; appreciations and orientations count 0
// until their counting exists). AExecuteur: who generated it.
bool EnregistrerGenerationBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                                   TDateTime ADate, const QString& AExecuteur);
// Fills the import slot of the last record of that teacher and generation,
// or creates a record with only the import slot when the register holds no
// such generation.
bool EnregistrerImportBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TDateTime ADate, const QString& AExecuteur,
                               const TypeComptesBaseProf& AComptes);

// --- Selection of the history

enum TypeGenreExtraction : uint8_t { EBP_Toutes, EBP_SelonDate, EBP_Derniere };

class TSelectionExtractionBaseProf {
public:
    // Every teacher of the base, every operation, from the school year's first date.
    explicit TSelectionExtractionBaseProf(TBaseXiAmb* ABaseXi);

    // Keeps every teacher selected when all were (new teachers included),
    // drops the teachers that no longer exist, and brings the date within the
    // school year.
    void Verifier();
    uint32_t MaxProfesseurs() const;
    // An empty selection reads as every teacher.
    TypeEnsembleCardinal Professeurs();
    void SetProfesseurs(const TypeEnsembleCardinal& AProfesseurs);
    bool ProfEstSelectionne(uint32_t AValeur);

    TBaseXiAmb* FBaseXi;
    TypeEnsembleCardinal FProfesseurs;
    bool FTousLesProfs = true;
    TypeGenreExtraction FGenreExtraction = EBP_Toutes;
    TDateTime FDateMinExtraction = 0;

private:
    TypeEnsembleCardinal TousLesProfesseurs() const;
};

// --- Rows of the history

struct TypeRecapitulatifBasesProf {
    uint32_t RangProfesseur = 0;
    uint32_t NumeroDisqGeneration = 0; // 0: a header row
    uint32_t NumeroDisqImportation = 0;
    uint32_t NumeroBasesProfesseur = 0;
    uint32_t NumeroBaseProfDernierImport = 0;
    TDateTime DateDeGeneration = 0;
    TDateTime DateDImportation = 0;
};

// Above every real date: the teacher's header heads the teacher's rows.
inline constexpr TDateTime cDateEnteteProfesseur = 1000000.0;

class TXiRecapitulatifBasesProf : public TXi<TypeRecapitulatifBasesProf> {
public:
    TXiRecapitulatifBasesProf();

    // Teacher, date (decreasing), number; unique.
    TIndexComparaison<TypeRecapitulatifBasesProf>* IndexProfDateNumero() const { return FIndexProfDateNumero; }
    // Teacher, date (decreasing).
    TIndexComparaison<TypeRecapitulatifBasesProf>* IndexProfesseur() const { return FIndexProfesseur; }
    // Date (decreasing), teacher.
    TIndexComparaison<TypeRecapitulatifBasesProf>* IndexDate() const { return FIndexDate; }

    // The teacher of a rank (0 when none) and the rank of a teacher (0 when
    // not a teacher): ranks follow the teachers' display order.
    uint32_t ProfesseurDeRang(uint32_t ARang) const;
    uint32_t RangDeProfesseur(uint32_t AProfesseur) const;
    void DefinirOrdreProfesseurs(std::vector<uint32_t> AOrdre) { FOrdreProfesseurs = std::move(AOrdre); }

private:
    TIndexComparaison<TypeRecapitulatifBasesProf>* FIndexProfDateNumero;
    TIndexComparaison<TypeRecapitulatifBasesProf>* FIndexProfesseur;
    TIndexComparaison<TypeRecapitulatifBasesProf>* FIndexDate;
    std::vector<uint32_t> FOrdreProfesseurs;
};

// The rows of the process; null until the first fill and after freeing.
TXiRecapitulatifBasesProf* RecapitulatifBasesProf();
void LibererRecapitulatifBasesProf();

// Rebuilds the rows from the register for the selection. AProfesseurConnecte:
// the teacher connected (0 when the user is not a teacher), who sees only
// their own files. AParDate: rows grouped under day headers rather than under
// teacher headers.
TXiRecapitulatifBasesProf& RemplirRecapitulatifBasesProf(TSelectionExtractionBaseProf& ASelection,
                                                         uint32_t AProfesseurConnecte, bool AParDate);

// Cell texts of a row.
enum TypeColonneRecapitulatifBasesProf : uint8_t {
    CRBP_Professeur,
    CRBP_DateGeneration,
    CRBP_DateImportation,
    CRBP_Mode,
    CRBP_ExecuteurGeneration,
    CRBP_ExecuteurImportation,
    CRBP_NbDevoirsGeneration,
    CRBP_NbNotesGeneration,
    CRBP_NbAppreciationsGeneration,
    CRBP_NbOrientationsGeneration,
    CRBP_NbDevoirsImportation,
    CRBP_NbNotesImportation,
    CRBP_NbAppreciationsImportation,
    CRBP_NbOrientationsImportation,
    CRBP_NumeroGeneration,
    CRBP_NumeroImportation,
};

QString TexteRecapitulatifBasesProf(const TXiRecapitulatifBasesProf& ARecapitulatif, uint32_t ANumeroLigne,
                                    TypeColonneRecapitulatifBasesProf AColonne, TypeGenreExtraction AGenre);

} // namespace vsm
