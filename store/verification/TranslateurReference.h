#pragma once
// The translation of article numbers from one numbering into another: for
// each table class, which number of the second base (or of the target of an
// import) stands for a number of the first. With bijection, a destination
// number is the image of one source number only, and the reverse map is kept.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vsm {

// The matches of one table class.
class TAssociationReferences {
public:
    explicit TAssociationReferences(bool AAvecBijection);

    // False, and nothing recorded, when ARefSrc is already mapped or, with
    // bijection, ARefDest is already the image of a source number.
    bool Ajouter(uint32_t ARefSrc, uint32_t ARefDest);
    // Moves ARefSrc from ARefDestOld to ARefDestNew. Only when ARefSrc maps to
    // ARefDestOld and, with bijection, ARefDestOld maps back to ARefSrc and
    // ARefDestNew is not an image yet.
    bool Modifier(uint32_t ARefSrc, uint32_t ARefDestOld, uint32_t ARefDestNew);
    // With bijection: Modifier of the source of ARefDestOld (false when none).
    // Without: Modifier of every source mapped to ARefDestOld, true only when
    // all succeed (true when there are none).
    bool ModifierDest(uint32_t ARefDestOld, uint32_t ARefDestNew);
    // False when ARefSrc is not mapped.
    bool Destination(uint32_t ARefSrc, uint32_t& ARefDest) const;

    bool AvecBijection() const { return FAvecBijection; }
    int32_t Nombre() const { return int32_t(FDictDirect.size()); }

private:
    std::unordered_map<uint32_t, uint32_t> FDictDirect;
    std::unordered_map<uint32_t, uint32_t> FDictReverse; // with bijection only
    bool FAvecBijection;
};

class TTranslateurReference {
public:
    explicit TTranslateurReference(bool AAvecBijection);
    ~TTranslateurReference();
    TTranslateurReference(const TTranslateurReference&) = delete;
    TTranslateurReference& operator=(const TTranslateurReference&) = delete;

    // Forgets every class.
    void Clear();
    // Ajouter in the association of the class, created on first use.
    bool AjouterReference(std::type_index AClass, uint32_t ARefSrc, uint32_t ARefDest);
    // Modifier and ModifierDest on the association of the class; false when
    // the class has none.
    bool ModifierReference(std::type_index AClass, uint32_t ARefSrc, uint32_t ARefDestNew, uint32_t ARefDestOld);
    bool ModifierDest(std::type_index AClass, uint32_t ARefDestOld, uint32_t ARefDestNew);
    // The destination of a source number; false and 0 when the class or the number is absent.
    bool GetReference(std::type_index AClass, uint32_t ARefSrc, uint32_t& ARefDest) const;

    bool AvecBijection() const { return FAvecBijection; }
    // The association of the class, null when none.
    const TAssociationReferences* Association(std::type_index AClass) const;

private:
    std::unordered_map<std::type_index, std::unique_ptr<TAssociationReferences>> FDict;
    bool FAvecBijection;
};

} // namespace vsm
