#include "model/tables/TableAmb_DocJointEtablissement.h"

namespace vsm {

void TXiDocJointEtablissement_Base::PrefixeNomFichier(QString& APrefixe) const { APrefixe.clear(); }

} // namespace vsm
