#pragma once
// The texts of the time axis of the week grid: the start and end time of
// every place of the day with their texts and whether each is shown on screen
// and on paper, the label of each sequence (hour) with the same two flags, and
// the names of the two alternating weeks. The number of places and their
// length come from the grid settings.
//
// Each time-label array holds one entry per place from 0 to PlacesParJour
// (one more than the number of places).

#include "model/settings/ParametresBaseAmb.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vsm {

class TParametresGrille;

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };
inline constexpr int cNbPositionsPlage = 2;
// Scoped: its value names are too common to sit in the namespace.
enum class TypeSortie : uint8_t { Ecran, Imprimante };
inline constexpr int cNbSorties = 2;
using TypeAffichageSorties = std::array<bool, cNbSorties>;

struct TypeInfosLibelleHoraire {
    QString StrHeure;
    TDateTime Heure = 0;
    TypeAffichageSorties Affichage{};
    bool operator==(const TypeInfosLibelleHoraire&) const = default;
};
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, cNbPositionsPlage>;

struct TypeSequence {
    QString StrSequence;
    TypeAffichageSorties Affichage{};
    bool operator==(const TypeSequence&) const = default;
};
using TSequenceDynArray = std::vector<TypeSequence>;

class TParametresLibelle : public TParametresBaseAmb {
public:
    enum : uint32_t {
        cIndexLibelleSemaineA = 0,
        cIndexLibelleSemaineB = 1,
        cIndexRedimensionnerLibellesHoraires = 3,
        cIndexHeureLibelleHoraire = 4,
        cIndexAffichageHeureLibelleHoraire = 5,
        cIndexRemplirLibelleHeures = 6,
        cIndexStrHeureLibelleHoraire = 7,
        cIndexStrSequence = 8,
        cIndexAffichageSequence = 9,
        cIndexRemplirSequencesParDefaut = 10,
    };

    // AGrille: the base's grid, not owned; it must outlive this object. The
    // object starts with the labels of a new base over that grid.
    explicit TParametresLibelle(TParametresGrille* AGrille);
    ~TParametresLibelle() override;

    // "Q1", "Q2", the time labels from 08:00 and the sequences "1", "2"...
    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // --- Values
    TParametresGrille* Grille() const { return FGrille; }
    const QString& LibelleSemaineA() const { return FLibelleSemaineA; }
    const QString& LibelleSemaineB() const { return FLibelleSemaineB; }
    const TypeLibellesHoraires& LibellesHoraires() const { return FLibellesHoraires; }
    const TSequenceDynArray& Sequences() const { return FSequences; }
    // 0, empty or false for a place beyond the array.
    TDateTime GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    QString GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie) const;
    // Empty or false for a sequence beyond the array.
    QString GetStrSequence(uint32_t APlace) const;
    bool GetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie) const;
    // The text of the boundary before a place: its start text, or the end
    // text of the last place for APlace = PlacesParJour.
    QString GetStrHeurePlace(uint32_t APlace) const;
    // The text of the boundary after a place: the start text of the next one,
    // the end text of the place itself when it is the last one, the end text
    // of the last place for APlace = PlacesParJour.
    QString GetStrHeureFinPlace(uint32_t APlace) const;

    // --- Setters
    void SetLibelleSemaineA(const QString& AValeur);
    void SetLibelleSemaineB(const QString& AValeur);
    // Both arrays become PlacesParJour + 1 empty entries.
    void RedimensionnerLibellesHoraires();
    // Sets the time and its text (FormatHeure); a change when either differs.
    void SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire);
    void SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ATypeSortie,
                                         bool AVisible);
    void SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& AStrHeure);
    // From entry (ADepuisSaisie): sets one label, or with ARepercuter moves
    // it and every later boundary by the same amount. Otherwise regenerates
    // the labels from APlaceDebut on from AHoraire, with their display flags.
    // Each label and flag records its own change, then the call is recorded.
    void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, TDateTime AHoraire,
                              bool ADepuisSaisie, bool ARepercuter);
    void SetStrSequence(uint32_t APlace, const QString& AValeur);
    void SetAffichageSequence(uint32_t APlace, TypeSortie ATypeSortie, bool AValeur);
    // Sequence i gets the label i + 1, shown on both outputs.
    void RemplirSequencesParDefaut();
    // Both arrays from 08:00 with the flags of the hours, each label through its setter.
    void RemplirLibellesParDefaut();

    // Refills both arrays of ALibelles from AHeureDebut, recording nothing:
    // the start shown when the place begins a sequence, the end when the
    // next one does.
    void RemplirLibellesDepuisHeure(TypeLibellesHoraires& ALibelles, TDateTime AHeureDebut) const;

    // --- Time texts
    // "hh:nn" with the program's time separator.
    static QString FormatHeure(TDateTime AHeure);
    // "8h30" -> 08:30, "12h" -> 12:00, "9" -> 09:00; a part that is not a
    // number gives 00:00; hours outside 0..23 give 1.0 (a whole day); minutes
    // above 59 raise the time-encoding error.
    static TDateTime HeureDepuisTexte(const QString& ATexte);
    // "8h30" and "8:30" -> "08h30": a four-character text gets a leading "0",
    // then a five-character text gets an "h" as its third character. Four
    // digits are hours and minutes: "0830" -> "08h30".
    static void NormaliserTexteHeure(QString& ATexte);

private:
    uint32_t PlacesParJour() const;
    uint32_t PlacesParSequence() const;
    // The place length in whole minutes.
    int32_t DureePlaceMinutes() const;
    bool PlaceValide(TypePositionPlage APosition, uint32_t APlace) const;
    // The display flags of place i under the hours rule, with the afternoon
    // following its own hours where the grid asks for it.
    void DrapeauxHeures(uint32_t APlace, bool& ADebut, bool& AFin, bool& AFinPrecedenteImprimee) const;
    void AppliquerDrapeaux(uint32_t APlace);

    TParametresGrille* FGrille;
    QString FLibelleSemaineA;
    QString FLibelleSemaineB;
    TypeLibellesHoraires FLibellesHoraires;
    TSequenceDynArray FSequences;
};

} // namespace vsm
