#pragma once
// The stored forms of the documents attached to a homework-book element
// (model/stored/decl/ProgressionsEtElementsCDT.toml). Grades files before 20
// attached a document to a homework or to a whole homework-book entry; the
// latter now goes to the entry's first lesson content, made when the entry
// has none.

#include "model/stored/decl/ProgressionsEtElementsCDT.h"

namespace vsm {

// The lowest-numbered lesson content of a homework-book entry; when it has
// none, a new content (the content table's empty article) listed last in the
// entry. 0 for entry 0, and when the content cannot be made (nothing is then
// left behind).
uint32_t PremierContenuOuNouveau(TBaseXi* ABase, uint32_t ANumeroCahierDeTexte);

class TNetRelationDocumentJointTAFKORAvantAmberon : public TNetRelationDocumentJointTAFKORAvantAmberon_Base {
public:
    using TNetRelationDocumentJointTAFKORAvantAmberon_Base::TNetRelationDocumentJointTAFKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationDocumentJointTAFKORAvantAmberon& ASource,
                          TypeRelationDocumentJointTAF& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
