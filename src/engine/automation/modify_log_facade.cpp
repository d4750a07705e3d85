/*
 * Lets a host read and change a report's modification log through IQvModifyLog. Every member hands
 * its work to Give or Do of the facade base, which supply the log; texts are converted inside that
 * work.
 */
#include "engine/automation/facades.h"
#include "model/modify_log.h"

namespace qv {
namespace {

class TModifyLogFacade final : public TFacade<IQvModifyLog, TQvModifyLogList> {
public:
    using TFacade::TFacade;

    HRESULT Get_Count(std::int32_t* value) override { return Give(value, &TQvModifyLogList::Count); }
    HRESULT Clear() override { return Do(&TQvModifyLogList::Clear); }
    HRESULT Delete(std::int32_t index) override { return Do(&TQvModifyLogList::Delete, index); }

    HRESULT Add(std::int32_t row, std::int32_t col, BSTR oldText, BSTR newText, BSTR modifier, DATE time) override {
        return Do([&](TQvModifyLogList& log) {
            log.Add({row, col, TextOf(oldText), TextOf(newText), TextOf(modifier), {time.Days}});
        });
    }

    HRESULT Get(std::int32_t index, std::int32_t* row, std::int32_t* col, BSTR* oldText, BSTR* newText, BSTR* modifier,
                DATE* time) override {
        // The outs are handled together before the log is touched, so a failure here ends the call
        // with E_POINTER and no item is looked up.
        if (!ClearOuts(row, col, oldText, newText, modifier, time)) {
            return E_POINTER;
        }
        return Do([&](TQvModifyLogList& log) {
            // A reference into the log, not a copy, so it is used up before the action ends.
            const TQvModifyLog& item = log.GetItem(index);
            Store(row, item.Row);
            Store(col, item.Column);
            Store(oldText, item.OldText);
            Store(newText, item.NewText);
            Store(modifier, item.Modifier);
            Store(time, item.Time);
        });
    }
};

}  // namespace

TRef<IQvModifyLog> MakeFacade(const TEngineLife& life, TQvModifyLogList& log) {
    return MakeObject<TModifyLogFacade>(life, log);
}

}  // namespace qv
