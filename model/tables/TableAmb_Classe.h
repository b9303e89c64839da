#pragma once
// The classes of the school. The table keeps the number of the built-in empty
// class, which stands for "no class" where a reference may not be 0: it can be
// neither changed nor deleted, and the lists and counts meant for the user
// leave it out. That number follows the table's transactions and emptying the
// table forgets it.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Classes.h"
#include "model/tables/decl/Scolarite.h"

#include <QtCore/QString>

#include <span>

namespace vsm {

using TypeDatesSaisieOrientations = TDateTime[DSO_Decision + 1];
using TypePublierSaisieOrientations = bool[PSO_Decision + 1];

// The colour of a new class, and of a selection without a common colour.
inline constexpr TColor CouleurClasseParDefaut = 0x0099FFFF;

class TXiClasse : public TXiAvecNumerosConserves<TXiClasse_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // --- The empty class
    // 0 until the empty class has been found or made.
    uint32_t NumeroClasseVide() const { return NumeroConserve(0); }
    void SetNumeroClasseVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    // The empty class found through its origin; 0 when none.
    uint32_t GetNumeroClasseVideDOrigine();
    bool EstClasseVide(uint32_t ANumero) const { return EstNumeroConserve(ANumero); }

    // --- By referenced article, in class-number order (the empty class kept)
    void GetNumerosParNumeroCalendrierPreferentiel(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroDivisionGEP(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroExamenScolaire(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroFiliere(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroMaquetteReleve(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroNiveau(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroProfPrincipal(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosParNumeroProfPrincipal2(uint32_t ANumero, TCardinalDynArray& ANumeros) const;

    // --- By name
    // The class of that name (case ignored); 0 when none.
    uint32_t ChercherParNom(const QString& ANom) const;
    // With ASansAccents, the class whose name equals ANom ignoring case,
    // accents and blanks at either end; only the class the plain-letter key
    // leads to is compared. Without it, ChercherParNom.
    uint32_t ChercherParNomSansAccents(const QString& ANom, bool ASansAccents);
    // The first class, in name order, whose name is ANom or comes after it
    // (with AExtraitesSeulement, the first such extracted class); the empty
    // class is passed over. 0 at the end of the index.
    uint32_t ChercherPremiereApresNom(const QString& ANom, bool AExtraitesSeulement) const;

    // --- Lists and counts (without the empty class unless said otherwise)
    // Every class, in name order.
    void GetNumerosClasses(TCardinalDynArray& ANumeros) const;
    void GetNumerosClassesVisibles(TCardinalDynArray& ANumeros) const;
    uint32_t NombreClassesVisibles() const;
    void GetNumerosClassesVisiblesExtraites(TCardinalDynArray& ANumeros) const;
    uint32_t NombreClassesVisiblesExtraites() const;
    // The visible extracted classes of the troisième.
    void GetNumerosClasses3emeVisiblesExtraites(TCardinalDynArray& ANumeros) const;
    // The classes of a level, in name order.
    void GetNumerosClassesDuNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const;
    // The classes of the built-in troisième, by number; empty while that level does not exist.
    void GetNumerosClassesDe3eme(TCardinalDynArray& ANumeros) const;
    // The classes (empty class included) of which the teacher is first or
    // second principal teacher, by number; empty for teacher 0.
    void GetNumerosClassesDuProfPrincipal(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) const;
    void GetNumerosClasses3emeDuProfPrincipal(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) const;
    uint32_t NombreClasses() const;
    uint32_t NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const;
    uint32_t NombreClassesAvecFiliere() const;

    // --- Tests
    // False unless both the class and the teacher exist. AQuel: 0 either
    // principal teacher, 1 the first, 2 the second.
    bool EstProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProf, uint32_t AQuel) const;
    // The class exists and is of the built-in level of that origin; false
    // while that level does not exist.
    bool EstClasseDuNiveauDOrigine(uint32_t ANumeroClasse, TypeOrigineCreationNiveau AOrigine) const;
    bool EstClasseDe4eme(uint32_t ANumeroClasse) const {
        return EstClasseDuNiveauDOrigine(ANumeroClasse, OCN_Pre_4EME);
    }
    bool EstClasseDe3eme(uint32_t ANumeroClasse) const {
        return EstClasseDuNiveauDOrigine(ANumeroClasse, OCN_Pre_3EME);
    }
    // The class exists and is of the built-in sixième, cinquième, quatrième or troisième.
    bool EstClasseDeCollege(uint32_t ANumeroClasse) const;
    // Some class (empty class included) is of the built-in troisième; false
    // while that level does not exist.
    bool ExisteClasseDe3eme() const;
    bool ContientClasseDe3eme(std::span<const uint32_t> ANumeros) const;
    // The transcript template of one of the classes shows the appreciations.
    bool UneClasseAfficheAppreciationsSurReleve(std::span<const uint32_t> ANumeros) const;
    // The template exists and one of the classes uses it.
    bool EstMaquetteUtilisee(uint32_t ANumeroMaquette, std::span<const uint32_t> ANumeros) const;

    // --- Values
    // The first then the second principal teacher, each only when set; empty
    // for an absent class.
    void GetNumerosProfsPrincipaux(uint32_t ANumeroClasse, TypeListeCardinal& AListe) const;
    uint32_t NombreProfsPrincipaux(uint32_t ANumeroClasse) const;
    // The level of the first class that has one, or 0 as soon as a later
    // class has another level (0 included); 0 for an empty list.
    uint32_t GetNumeroNiveauCommun(std::span<const uint32_t> ANumeros) const;
    // The colour every class has; CouleurClasseParDefaut for an empty list,
    // an absent class or differing colours.
    TColor GetCouleurCommune(std::span<const uint32_t> ANumeros) const;
    // The establishment of the class's base establishment; 0 when either is absent.
    uint32_t GetNumeroEtablissement(uint32_t ANumeroClasse) const;
    // When the national-exam results of a class graded that way are published
    // by default: the day after the second trimester or the first semester,
    // the first day of the year for a year-long grading; 0 otherwise.
    TDateTime GetDatePublierBrevetParDefaut(const TypeClasse& AClasse) const;

    // --- Display and selection flags (unchecked writes)
    // False for an absent class; true without writing for the empty class.
    bool SetVisible(uint32_t ANumeroClasse, bool AValeur);
    // SetVisible on each in turn, up to the first failure.
    bool SetVisibles(std::span<const uint32_t> ANumeros, bool AValeur);
    bool MasquerToutes();
    // False for the empty class, an absent class or an unchanged value.
    bool SetEstExtrait(uint32_t ANumeroClasse, bool AValeur);
    void RendreVisibleEtExtraite(uint32_t ANumeroClasse);
    // Gives AValeur to every visible class that lacks it (the empty class
    // only with AAvecClasseVide); true when one was written.
    bool ExtraireToutes(bool AValeur, bool AAvecClasseVide);
    // With AValeur, only the given classes end up extracted among the visible
    // ones; then each given class takes AValeur. True when a class was written.
    bool Extraire(std::span<const uint32_t> ANumeros, bool AValeur);

    // --- Forbidden values
    // The default teacher may not be a principal teacher.
    void DeclarerValeursInterdites() override;

    bool EstModifiable(uint32_t ANumero) override { return !EstClasseVide(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstClasseVide(ANumero); }

protected:
    // At most one empty class; the user's classes are left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeClasse& AArticle) override;
    // A visible class of the user, graded the settings' default way, of the
    // main establishment and the standard transcript template.
    void InitialiserArticleVide(TypeClasse& AArticle) override;

private:
    void NumerosParIndex(TIndexComparaison<TypeClasse>* AIndex, uint32_t TypeClasse::*AChamp, uint32_t ANumero,
                         TCardinalDynArray& ANumeros) const;
    // ANumeros without the empty class.
    TCardinalDynArray SansClasseVide(const TCardinalDynArray& ANumeros) const;
    uint32_t NumeroNiveauDOrigine(TypeOrigineCreationNiveau AOrigine) const;
};

} // namespace vsm
