#pragma once
// The school's groups, with a name on the timetable side (NomTEV) and one on
// the grades side (NomKORVANE), each unique. The table keeps the number of the
// built-in empty group, which stands for "no group": it can be neither changed
// nor deleted and is left out of the lists, counts and extraction operations
// below. That number follows the table's transactions; emptying the table
// forgets it.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Groupes.h"

#include <span>

namespace vsm {

class TXiGroupe : public TXiAvecNumerosConserves<TXiGroupe_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // --- The empty group
    // 0 until the empty group has been found or made.
    uint32_t NumeroGroupeVide() const { return NumeroConserve(0); }
    void SetNumeroGroupeVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }

    // --- Lookups (0, empty or false when none)
    // By name, case ignored.
    uint32_t GetNumeroParNomTEV(const QString& ANom) const;
    uint32_t GetNumeroParNomKORVANE(const QString& ANom) const;
    // The group of a built-in origin; always 0 for OCGr_Utilisateur.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationGroupe AOrigine) const;
    // By number.
    TCardinalDynArray GetNumerosGroupesDuContrat(uint32_t ANumeroContrat) const;
    TCardinalDynArray GetNumerosGroupesDuGroupeGEP(uint32_t ANumeroGroupeGEP) const;
    TCardinalDynArray GetNumerosGroupesDuNiveau(uint32_t ANumeroNiveau) const;
    // NomTEV when ANomTEV, else NomKORVANE.
    QString GetNom(uint32_t ANumero, bool ANomTEV) const;

    // --- Lists without the empty group, in NomKORVANE order
    uint32_t NombreGroupes() const;
    TCardinalDynArray GetNumerosGroupes() const;
    bool ExisteGroupeMAJAutoDepuisTEV() const;
    TCardinalDynArray GetNumerosGroupesVisiblesExtraits() const;
    uint32_t NombreGroupesVisiblesExtraits() const { return uint32_t(GetNumerosGroupesVisiblesExtraits().size()); }
    TCardinalDynArray GetNumerosGroupesVisibles() const;
    uint32_t NombreGroupesVisibles() const { return uint32_t(GetNumerosGroupesVisibles().size()); }

    // --- Display and selection flags (written without reference checks)
    // False, writing nothing, for the empty group, an absent number or an
    // unchanged value; else whether the write succeeded.
    bool SetEstExtrait(uint32_t ANumero, bool AValeur);
    // False for an absent number; true without writing for the empty group.
    bool SetVisible(uint32_t ANumero, bool AValeur);
    // Every visible group gets AValeur; true when a write succeeded.
    bool SetEstExtraitDesGroupesVisibles(bool AValeur);
    // With AValeur, only the groups listed stay extracted among the visible
    // ones; true when anything changed.
    bool SetEstExtraitGroupes(std::span<const uint32_t> ANumeros, bool AValeur);
    // Stops at the first refusal; true when all succeeded.
    bool SetVisibleGroupes(std::span<const uint32_t> ANumeros, bool AValeur);
    void AfficherEtExtraire(uint32_t ANumero);
    bool MasquerTousLesGroupes();

    // --- Free names
    // ANom, with as many "_" in front as needed for no group but ANumero to
    // have it as NomTEV.
    QString GetNomTEVUnique(const QString& ANom, uint32_t ANumero) const;
    // A NomKORVANE of at most 20 characters that no group but ANumero uses:
    // ANom cut to 20, then, for the separators "_" and "-" and the prefixes
    // none, "1" to "9", the prefix and ANom with separators put in front. When
    // every candidate is taken, the last one (which the unique index refuses).
    QString GetNomKORVANEUnique(const QString& ANom, uint32_t ANumero) const;
    static bool EstNomVide(const QString& ANom) { return ANom.compare(QString(), Qt::CaseInsensitive) == 0; }

protected:
    // Of the default contract and the default grading scheme, visible, not extracted.
    void InitialiserArticleVide(TypeGroupe& AArticle) override;
    // The empty group and the history groups, each origin once.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeGroupe& AArticle) override;

private:
    TCardinalDynArray SansGroupeVide(const TCardinalDynArray& ANumeros) const;
    // Whether a group other than ANumero has that NomKORVANE.
    bool NomKORVANEPris(const QString& ANom, uint32_t ANumero) const;
};

} // namespace vsm
