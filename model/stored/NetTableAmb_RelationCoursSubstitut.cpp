#include "model/stored/NetTableAmb_RelationCoursSubstitut.h"

namespace vsm {

void TNetRelationCoursSubstitut::ConvertirNetEnType(const TypeNetRelationCoursSubstitut& ASource,
                                                    TypeRelationCoursSubstitut& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    TNetRelationCoursSubstitut_Base::ConvertirNetEnType(ASource, ADestination, AErreur, AGenre);
}

} // namespace vsm
