#include "model/tables/TableAmb_InformationBase.h"

#include "platform/rtl/DateTime.h"

namespace vsm {

TDateTime TXiInformationBase::DatePremiereOperation() const {
    const uint32_t nombre = FIndexHistorique->Nombre();
    if (nombre == 0)
        return 0;
    TypeInformationBase info;
    FIndexHistorique->LireArticleDeRang(nombre, info);
    return info.Date;
}

bool TXiInformationBase::EstOperationAutomatique(const TypeInformationBase& AInfo) {
    return AInfo.Operation == IBO_ImportTEVAuto || AInfo.Operation == IBO_ImportSNAuto;
}

void TXiInformationBase::InitialiserArticleVide(TypeInformationBase& AArticle) {
    TXiInformationBase_Base::InitialiserArticleVide(AArticle);
    AArticle.Date = Now();
    AArticle.Operation = IBO_NonDefini;
    AArticle.ResultatOperation = IBR_Ok;
    AArticle.ApplicationInfo = InfoBaseApplicationCourante();
}

} // namespace vsm
