#pragma once
// A growable array of article numbers that stays sorted (unsigned order) and
// free of duplicates when it is filled through its set operations; it is
// serialisable, so that sets of articles travel in commands and settings.
// AjouterEnFin and Concatener break the order; after them only the linear
// operations (ChercherSequentiel, SupprimerDoublons, enumeration, writing)
// are meaningful. Positions are 1-based unless stated.
//
// The capacity grows and shrinks by whole steps chosen by the owner (16 for
// an array created by a reader), not by doubling.

#include "core/meta/ObjetSerialisable.h"

#include <memory>
#include <vector>

namespace vsm {

class TTableauIndices : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TTableauIndices)
public:
    explicit TTableauIndices(int32_t AIncrement = 16, bool ALiberationAutomatique = true);
    ~TTableauIndices() override;

    int32_t Nombre() const { return FNombre; }
    int32_t Capacite() const { return FCapacite; }
    int32_t Increment() const { return FIncrement; }

    void Vider();
    // ERangeError outside 0..Nombre-1.
    uint32_t GetElement0(int32_t AIndex) const;

    struct TEnumerateur {
        const TTableauIndices* FTableau;
        int32_t FPosition = -1;
        bool MoveNext() { return ++FPosition < FTableau->FNombre; }
        uint32_t Current() const { return FTableau->GetElement0(FPosition); }
    };
    TEnumerateur GetEnumerator() const { return TEnumerateur{this}; }
    const uint32_t* begin() const { return FValeurs.data(); }
    const uint32_t* end() const { return FValeurs.data() + FNombre; }

    // The position of AValeur, or where it would be inserted (Nombre + 1 beyond every value).
    int32_t PositionDe(uint32_t AValeur) const;
    bool Trouver(uint32_t AValeur, int32_t& APosition) const;
    // APosition is written only on success.
    bool ChercherSequentiel(uint32_t AValeur, int32_t& APosition) const;
    bool Ajouter(uint32_t AValeur);
    void AjouterValeurs(std::span<const uint32_t> AValeurs);
    bool AjouterEnFin(uint32_t AValeur);
    void SupprimerPosition(int32_t APosition);
    bool Retirer(uint32_t AValeur);
    // Keeps the first occurrence of each value, in order of first appearance.
    virtual void SupprimerDoublons();
    void Assigner(const TTableauIndices& ASource);
    void Fusionner(const TTableauIndices& ASource);
    void RetirerValeurs(const TTableauIndices& ASource);
    void Concatener(const TTableauIndices& ASource);
    bool ContientUnDe(const TTableauIndices& ASource) const;
    // A new array with ASource's step, owned by the caller.
    std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& ASource) const;
    std::vector<uint32_t> VersTableau() const { return {begin(), end()}; }

    // The count (signed 32-bit), then each value (unsigned 32-bit).
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Refuses a count that the stream cannot hold; values that do not come in
    // strictly increasing order are sorted and their duplicates dropped, so the
    // array read back is always a set.
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    static void DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse);

private:
    // The step used to grow (a step of 0 or less grows by 16).
    int32_t Pas() const { return FIncrement > 0 ? FIncrement : 16; }
    void Redimensionner(int32_t ACapacite);
    // Grows by whole steps until the capacity reaches ANombre.
    void GarantirCapacite(int32_t ANombre);

    int32_t FCapacite = 0;
    int32_t FNombre = 0;
    int32_t FIncrement;
    std::vector<uint32_t> FValeurs; // FCapacite slots
};
VSM_DEFINIR_OBJET_SERIALISABLE_AVEC(TTableauIndices, TObjetSerialisable, &TTableauIndices::DeclarerInstanciateurs)

// What a reader uses to create an array before reading it: step 16.
class TInstanciateurTableauIndices : public TInstanciateurObjetSerialisable {
public:
    TInstanciateurTableauIndices() : TInstanciateurObjetSerialisable(&TTableauIndices::Classe) {}
    TObjetInterfacable* Instancier() override;
    TObjetSerialisable* InstancierObjet(bool ALiberationAutomatique) override;
};

} // namespace vsm
