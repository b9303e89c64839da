#include "model/tables/Type_Collections_GenreRessource.h"

#include "core/containers/EnsembleGeneriqueImpl.h"
#include "core/containers/ListeGeneriqueImpl.h"

namespace vsm {

template class TEnsembleGenerique<TypeGenreRessourceEtNumero>;
template class TListeGenerique<TypeGenreRessourceEtNumero>;

} // namespace vsm
