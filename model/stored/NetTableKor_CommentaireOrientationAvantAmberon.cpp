#include "model/stored/NetTableKor_CommentaireOrientationAvantAmberon.h"

#include "model/stored/NetTableAvantAmberon.h"

namespace vsm {

void ApresInstanciationCommentaireOrientationKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    PreparerTableAvantAmberon<TXiCommentaireOrientationKorAvantAmberon>(
        TInstanciateurCommentaireOrientationKor::Description(), ANetBase, ANet);
}

} // namespace vsm
