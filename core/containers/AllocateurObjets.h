#pragma once
// Block allocators. TAllocateurParBloc hands out fixed-size elements from
// blocks that grow by half (plus one) each time and recycles released elements,
// last released first. TAllocateurObjets<T> builds a typed pool on it: objects
// are constructed and destroyed properly, and the pool destroys those still
// alive when it is cleared.

#include "platform/rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace vsm {

class TAllocateurParBloc {
public:
    // AAlignement: alignment of every element (a power of two, at least that of a pointer).
    TAllocateurParBloc(std::size_t ATailleElement, int32_t ANbElementsPremierBloc,
                       std::size_t AAlignement = alignof(void*));
    virtual ~TAllocateurParBloc();
    TAllocateurParBloc(const TAllocateurParBloc&) = delete;
    TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

    void* Allouer();
    // Gives an element back; null is ignored. With an owner slot, an element
    // this allocator did not hand out (or already got back) is refused.
    void LibererElement(void* AElement);
    // Grows every element by ACount bytes (before the first allocation);
    // answers the size before the increase.
    std::size_t ReserverOctets(std::size_t ACount);
    // Appends a slot where the allocator marks the elements it has handed out
    // (before the first allocation); answers its offset in the element.
    std::size_t ReserverSlotProprietaire();
    // Frees every block; elements still handed out are forgotten.
    virtual void Clear();

    int32_t Count() const { return FNbElemsAlloues; }
    std::size_t TailleElement() const { return FTailleBloc; }
    int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
    // True when AElement is handed out by this allocator (needs the owner slot).
    bool EstAlloue(const void* AElement) const;

protected:
    // Calls AVisiteur on every element handed out (needs the owner slot).
    void ParcourirElementsAlloues(void (*AVisiteur)(void* AContexte, void* AElement), void* AContexte);

private:
    struct TypeBlocMemoire {
        unsigned char* Adresse;
        int32_t NbElems;
        TypeBlocMemoire* BlocPrecedent;
    };
    std::size_t Pas() const;
    void VerifierAucunBloc() const;
    void* LireProprietaire(const void* AElement) const;
    void EcrireProprietaire(void* AElement, const void* AValeur) const;

    TypeBlocMemoire* FDernierBloc = nullptr;
    int32_t FNbElemsAlloues = 0;
    std::size_t FTailleBloc;
    std::size_t FAlignement;
    std::size_t FOffsetOwner = 0;
    bool FAvecProprietaire = false;
    int32_t FNbElementsProchaineAlloc;
    int32_t FNbElemsAvantNouvelleAlloc = 0;
    void* FAddrRecyclage = nullptr;
    unsigned char* FAddrElementLibre = nullptr;
};

template <class T>
class TAllocateurObjets : private TAllocateurParBloc {
public:
    explicit TAllocateurObjets(int32_t ATailleBlocInitial)
        : TAllocateurParBloc(sizeof(T), ATailleBlocInitial, alignof(T) > alignof(void*) ? alignof(T) : alignof(void*)) {
        ReserverSlotProprietaire();
    }
    ~TAllocateurObjets() override { Clear(); }

    // A new object built with AArgs.
    template <class... A>
    T* AllouerObjet(A&&... AArgs) {
        void* element = Allouer();
        try {
            return ::new (element) T(std::forward<A>(AArgs)...);
        } catch (...) {
            LibererElement(element);
            throw;
        }
    }
    // Destroys an object of this pool; null is ignored.
    void DetruireObjet(T* AObjet) {
        if (!AObjet)
            return;
        if (!EstAlloue(AObjet))
            LibererElement(AObjet); // refuses it with a clear error
        AObjet->~T();
        LibererElement(AObjet);
    }
    void DetruireTousLesObjets() {
        ParcourirElementsAlloues(
            [](void* AContexte, void* AElement) {
                static_cast<T*>(AElement)->~T();
                static_cast<TAllocateurObjets*>(AContexte)->LibererElement(AElement);
            },
            this);
    }
    void Clear() override {
        DetruireTousLesObjets();
        TAllocateurParBloc::Clear();
    }

    using TAllocateurParBloc::Count;
    using TAllocateurParBloc::EstAlloue;
    using TAllocateurParBloc::NbElementsProchaineAlloc;
};

} // namespace vsm
