#pragma once
// The stored form of the web-publishing settings tree
// (model/stored/decl/PublicationsEtQuestionnaires.toml). The kind of a node is
// stored on four bytes: only the low one is read, and a byte outside the
// kinds is refused ("Valeur hors limites"), the table's default kind kept.
//
// No default tree is built: the tree's builder is registered only for
// applications other than this gradebook, so here the tree is read and
// written as it was stored.

#include "model/stored/decl/PublicationsEtQuestionnaires.h"

namespace vsm {

class TNetPublicationSurInternet : public TNetPublicationSurInternet_Base {
public:
    using TNetPublicationSurInternet_Base::TNetPublicationSurInternet_Base;

protected:
    void CompleterLecture(const TypeNetPublicationSurInternet& ASource, TypePublicationSurInternet& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypePublicationSurInternet& ASource, TypeNetPublicationSurInternet& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
