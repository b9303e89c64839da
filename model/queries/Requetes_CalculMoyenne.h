#pragma once
// Every average of the base and the statistics around it, computed on grade
// tables (TypeTableauDeNotes) that callers fill with AjouterNote. The general
// scale is read from the grading settings at each call; nothing else is kept.
//
// The grade tables passed by const reference are never changed: the average
// works on private copies (a plain copy of a table would share its arrays).

#include "model/tables/Type_Arrondi.h"
#include "model/tables/Type_Note.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesXi {
public:
    using TypeArrondi = Type_Arrondi::TypeArrondi;

    TRequetesCalculMoyenne(TBaseXi* ABase, TParametresNotation* AParametresNotation);

    // The general grading scale (20.00 in a new base) and its parts.
    uint16_t Bareme() const;
    uint16_t DemiBareme() const;
    // DemiBareme for the general scale itself, else half of AScale.
    uint16_t DemiBaremeDe(uint16_t ABareme) const;
    // Two and three fifths of the general scale, on its hundredths: the bounds
    // of the low, middle and high bands of the printed statistics.
    uint16_t DeuxCinquiemesDuBareme() const;
    uint16_t TroisCinquiemesDuBareme() const;
    uint16_t BaremeEntier() const;

    // Appends one entry; a special grade is stored with coefficient 0 and
    // counts in none of the numeric counters.
    void AjouterNote(uint16_t ANote, uint16_t ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                     bool ASiSuperieureA10, uint16_t ABareme, bool ARamenerSur20, TypeTableauDeNotes& ATableau) const;

    // The average on the general scale; NotePasDeMoyenne when there is none.
    uint16_t CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions, uint16_t ACoefMeilleureNote,
                             uint16_t ACoefPireNote, TypeArrondi AArrondi) const;
    // The same with the scale asked for: weighted by the grades' own scales
    // when ABareme is the general scale and some grade is on another one.
    uint16_t CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                      uint16_t ACoefMeilleureNote, uint16_t ACoefPireNote, TypeArrondi AArrondi,
                                      uint16_t ABareme) const;
    // Rounds AMoyenne by AArrondi and brings it down to the general scale;
    // codes from 0xFFE1 up are left as they are.
    void Arrondir(uint16_t& AMoyenne, TypeArrondi AArrondi) const;

    // Mean distance of the grades above and below AMoyenne (0 when there is none).
    void CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau, uint16_t& AEcartSup, uint16_t& AEcartInf,
                              uint16_t AMoyenne, TypeArrondi AArrondi) const;
    // NotePasDeNote when the table has no ordinary grade.
    uint16_t CalculerMediane(const TypeTableauDeNotes& ATableau) const;
    uint16_t NoteMaximale(const TypeTableauDeNotes& ATableau) const;
    uint16_t NoteMinimale(const TypeTableauDeNotes& ATableau) const;
    // Grades whose value on the general scale lies in [ABorneInf, ABorneSup].
    int32_t NombreDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, uint16_t ABorneInf,
                                        uint16_t ABorneSup) const;
    // That count against the ordinary grades, in percent, truncated to
    // ANombreDecimales decimals; 0 without ordinary grade.
    double PourcentageDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, uint16_t ABorneInf,
                                            uint16_t ABorneSup, int32_t ANombreDecimales) const;
    // Stable ascending sort (on grade / scale when scales differ); equal
    // values end in the reverse of their former order.
    void TrierNotes(TypeTableauDeNotes& ATableau) const;

    // ANote plus APoints (bit 15: minus), kept between 0 and the general scale.
    uint16_t AjouterPoints(uint16_t ANote, uint16_t APoints) const;
    // One grade of an assessment moved from (AMoyenne, AEcartSup, AEcartInf)
    // to (ANouvelleMoyenne, ANouvelEcartSup, ANouvelEcartInf).
    uint16_t TransformerNote(uint16_t ANote, uint16_t AMoyenne, uint16_t AEcartSup, uint16_t AEcartInf,
                             uint16_t ANouvelleMoyenne, uint16_t ANouvelEcartSup, uint16_t ANouvelEcartInf) const;
    // The statistics of an assessment under the transformation given by the
    // six ...Reference / ...Cible values.
    void TransformerMoyenneEtEcarts(uint16_t AMoyenne, uint16_t AEcartSup, uint16_t AEcartInf,
                                    uint16_t AMoyenneReference, uint16_t AEcartSupReference,
                                    uint16_t AEcartInfReference, uint16_t AMoyenneCible, uint16_t AEcartSupCible,
                                    uint16_t AEcartInfCible, uint16_t& ANouvelleMoyenne, uint16_t& ANouvelEcartSup,
                                    uint16_t& ANouvelEcartInf) const;
    // A scale typed by the user; the general scale for an empty text, a text
    // that is no number, or a number below 0 or above 100.
    uint16_t BaremeDepuisTexte(const QString& ATexte) const;

    // The inner steps of the average with options. AAvecBaremes: the average
    // is weighted by the scales.
    uint32_t SommeDesPoints(const TypeTableauDeNotes& ATableau) const;
    uint32_t SommeDesBaremes(const TypeTableauDeNotes& ATableau) const;
    // Appends to AResultat the entries of ASource that the flags take (see the
    // average); with ATout and an empty AResultat, a copy of ASource.
    void SelectionnerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& AResultat, bool ATout,
                           bool AOrdinaires, bool AFacultatives, bool ABonusSiSuperieures, bool ASiSuperieures) const;

    // The grade above half its scale (a special code always is).
    bool EstSuperieureALaMoitie(uint16_t ANote, uint16_t ABareme) const { return ANote > DemiBaremeDe(ABareme); }
    // The grade on the general scale.
    uint16_t ValeurSurBareme(uint16_t ANote, uint16_t ABareme) const;

private:
    uint16_t MoyenneAvecOptions(const TypeTableauDeNotes& ATableau, bool AAvecBaremes, uint16_t ACoefMeilleureNote,
                                uint16_t ACoefPireNote) const;
    uint16_t MoyenneDeTravail(const TypeTableauDeNotes& ATableau, bool AAvecBaremes) const;
    void ArrondirSousPlafond(uint16_t& AMoyenne, TypeArrondi AArrondi, uint16_t APlafond) const;

    TParametresNotation* FParametresNotation;
};

// A long code narrowed to a grade code: the no-average code stays itself, a
// value past 255.99 is held at 255.99.
uint16_t NoteDepuisNoteLongue(uint32_t ANote);
// Rounds a numeric code by AArrondi, with no cap; other codes are left as they are.
uint16_t ArrondirNote(uint16_t ANote, Type_Arrondi::TypeArrondi AArrondi);

} // namespace vsm
