#pragma once
// Bases of "static" classes, which hold only class-level operations. A
// finalisable class registers itself (usually when its singleton is created)
// and its Finaliser runs once at program end, in reverse order of registration.

namespace vsm {

// Never instantiated; derived classes only hold class-level members.
class TClasseNonInstanciable {
protected:
    TClasseNonInstanciable() = default;
};

// The class reference of a finalisable class: its name and its class finaliser.
struct TInfoClasseFinalisable {
    const char* Nom;
    void (*Finaliser)();
};
using TypeClasseFinalisable = const TInfoClasseFinalisable*;

class TClasseFinalisable : public TClasseNonInstanciable {
public:
    // Appends the class to the list of classes awaiting finalisation (no duplicate check).
    static void InscrireFinalisation(TypeClasseFinalisable AClasse);
    static int NombreClassesInscrites();
    // Program end: finalises the registered classes, last registered first. A finaliser
    // may register more classes; after the 101st growth of the list the loop stops.
    static void FinaliserClasses();
};

} // namespace vsm
