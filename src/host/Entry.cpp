// The work of the seven entry points. Each runs in the module's own state, logs its name and
// arguments, and lets no exception out.
#include "Entry.h"

#include "CSpy.h"
#include "QorModule.h"
#include "main/QORTabDlg.h"
#include "main/Topics.h"
#include "resource.h"

#include <cstring>
#include <exception>

namespace {
// A printer's friendly name is at most this long; a longer one is refused.
constexpr size_t kMaxPrinterName = 259;

// Each export's body runs inside the module state scope. A std::exception or any other exception
// is logged under the export's name and becomes 0, and a normal return passes through unchanged.
template <class Body> int RunExport(const char* name, Body body) {
    CModuleStateScope state(QorModuleState());
    try {
        return body();
    } catch (const std::exception& error) {
        CSpy spy;
        spy.OutputData(CString(name) + ": stopped by an error: " + error.what());
    } catch (...) {
        CSpy spy;
        spy.OutputData(CString(name) + ": stopped by an unknown error");
    }
    return 0;
}

void LogError(const char* text) {
    CSpy spy;
    spy.OutputData("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    spy.OutputData(text);
    spy.OutputData("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

bool IsUsablePrinterName(const char* printerName) {
    if (!printerName) {
        LogError("No printer name was handed to the QOR");
        return false;
    }
    // strnlen reads at most 260 characters, so an unterminated or very long string is never
    // scanned further; a length of 259 passes and 260 is refused.
    if (::strnlen(printerName, kMaxPrinterName + 1) > kMaxPrinterName) {
        LogError("The printer name handed to the QOR is too long");
        return false;
    }
    return true;
}

// The records of a status call, checked; a null record is logged and the window's own copy
// stands in.
STATUSINFO* CheckedStatus(STATUSINFO* status) {
    // The window's copy is used only when a main object exists; with no object, a null pointer is
    // returned unchanged.
    if (!status && theCQORTabDlg) {
        LogError("No status record was handed to the QOR: the last known status is kept");
        return &theCQORTabDlg->m_InfoStruct;
    }
    return status;
}

// The steps run in order: name check, resource module, then a new main object. The callback is
// stored globally before the first topic runs.
int OpenModule(const char* printerName, int topic, STATUSINFO* status, PORTINFO* port,
               QORCALLBACK callback) {
    if (!IsUsablePrinterName(printerName))
        return 0;
    if (!LoadResourceModule())
        return 0;
    // A main window that is already open is only logged; MakeMainObject retires the old object in
    // any case.
    if (theCQORTabDlg) {
        if (theCQORTabDlg->HasMainWindow()) {
            CSpy spy;
            spy.OutputData("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
            spy.OutputData("QORInit called when we are already running");
            spy.OutputData("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        }
    }
    if (!status)
        LogError("No status record was handed to the QOR");
    // The new object replaces an old one: its windows close with it rather than live on unowned.
    CQORTabDlg* main = MakeMainObject();
    g_pfnQORCallback = callback;
    // A direct topic returns whatever RunTopic returns, without showing the main window or
    // starting the status timer.
    if (IsDirectTopic(topic))
        return main->RunTopic(IDD_QOR_MAIN, nullptr, printerName, topic, status, port, callback);

    main->m_bBringToFront = 1;
    main->RunTopic(IDD_QOR_MAIN, nullptr, printerName, topic, status, port, callback);
    // RunTopic may have replaced the object or failed to create its window. The module is closed
    // only while this object is still current; an object that has already been replaced is left to
    // its successor.
    if (theCQORTabDlg.get() != main || !main->HasMainWindow()) {
        LogError("The QOR main window could not be created");
        if (theCQORTabDlg.get() == main)
            CloseModule();
        return 0;
    }
    main->ShowWindow(SW_SHOW);
    ::EnableMenuItem(main->GetSystemMenu(FALSE), SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    // The locale text is not asked for here: nothing would read it, and the pages ask for it
    // themselves where they need it.
    main->StartStatusTimer(10);
    return 1;
}
} // namespace

int EntryInit(const char* printerName, int topic, STATUSINFO* status, PORTINFO* port,
              QORCALLBACK callback) {
    // The arguments are logged before any check, so a refused call still leaves a trace.
    return RunExport("QORInit", [&] {
        CSpy spy;
        spy.OutputData("QORInit");
        spy.OutputData(printerName);
        spy.OutputData(topic);
        spy.OutputData(status);
        spy.OutputData(port);
        return OpenModule(printerName, topic, status, port, callback);
    });
}

int EntryDisplayTopic(int topic, STATUSINFO* status) {
    return RunExport("QORDisplayTopic", [&] {
        CSpy spy;
        spy.OutputData("QORDisplayTopic");
        spy.OutputData(topic);
        spy.OutputData(status);
        // With no main object this call opens nothing, whereas EntryChangeCart opens the module
        // instead.
        if (!theCQORTabDlg)
            return 0;
        CQORTabDlg* main = theCQORTabDlg.get();
        status = CheckedStatus(status);
        // The window is raised only for topics that RaisesOpenWindow accepts, and the status
        // snapshot is taken before the topic is shown.
        if (main->HasMainWindow()) {
            if (RaisesOpenWindow(topic))
                main->m_bBringToFront = 1;
            main->SnapshotStatus();
            main->ShowTopic(topic, status);
            return 1;
        }
        // When there is no main window but sub-windows remain, the topic is run again with the
        // saved printer name, port and callback. kTopicNone stops here and returns 1.
        if (!main->HoldsSubWindows())
            return 0;
        CString printerName = main->m_strPrinterName;
        if (topic == kTopicNone)
            return 1;
        PORTINFO port = main->m_PortInfo;
        main->RunTopic(IDD_QOR_MAIN, nullptr, printerName, topic, status, &port,
                       main->m_pfnCallback);
        // RunTopic may replace the object, so a page topic is shown only while this object is
        // still current.
        if (IsPageTopic(topic) && theCQORTabDlg.get() == main) {
            main->m_bBringToFront = 1;
            main->SnapshotStatus();
            main->ShowTopic(topic, status);
        }
        return 1;
    });
}

int EntryChangeCart(const char* printerName, int code, STATUSINFO* status, PORTINFO* port,
                    QORCALLBACK callback) {
    // -1 means no open window, which is distinct from the 0 that RunExport returns on an error.
    // Only -1 falls through to EntryInit with the cartridge-change topic. For example, with no
    // main object: -1, then EntryInit's result.
    int result = RunExport("QORChangeCart", [&] {
        CSpy spy;
        spy.OutputData("QORChangeCart");
        spy.OutputData(printerName);
        spy.OutputData(code);
        spy.OutputData(status);
        spy.OutputData(port);
        if (!theCQORTabDlg || !theCQORTabDlg->HasMainWindow())
            return -1;
        CQORTabDlg* main = theCQORTabDlg.get();
        main->m_bBringToFront = 1;
        main->SnapshotStatus();
        main->ShowTopic(kTopicCartridgeChange, CheckedStatus(status));
        return 1;
    });
    return result == -1 ? EntryInit(printerName, kTopicCartridgeChange, status, port, callback)
                        : result;
}

int EntryUpdateStatus(STATUSINFO* status) {
    return RunExport("QORUpdateStatus", [&] {
        CSpy spy;
        spy.OutputData("QORUpdateStatus");
        spy.OutputData(status);
        if (!theCQORTabDlg)
            return 0;
        // Unlike the other status calls, a null record is refused here and not replaced by the
        // window's copy.
        if (!status) {
            LogError("No status record was handed to QORUpdateStatus");
            return 0;
        }
        theCQORTabDlg->SnapshotStatus();
        theCQORTabDlg->ShowTopic(kTopicStatusUpdate, status);
        return 1;
    });
}

// Runs without RunExport so nothing is logged. Any exception becomes 0, meaning the message is not
// handled, just as a zero from PreTranslateMessage means.
int EntryFilterDllMsg(MSG* msg) {
    // Called for every message of the host's loop: no log entry here.
    CModuleStateScope state(QorModuleState());
    try {
        CWinApp* app = AfxGetApp();
        return msg && app ? app->PreTranslateMessage(msg) : 0;
    } catch (...) {
        return 0;
    }
}

int EntryChoosePrinter(const char* printerList) {
    return RunExport("QORChoosePrinter", [&] {
        // The resources first: choosing them by the user's language logs lines of its own.
        if (!LoadResourceModule())
            return 0;
        CSpy spy;
        spy.OutputData("QORChoosePrinter");
        spy.OutputData("...should only display the first printer name...");
        spy.OutputData(printerList);
        int result = 0;
        if (theCQORTabDlg) {
            spy.OutputData("QOR already opened");
        } else {
            spy.OutputData("QOR NOT already opened");
            // A temporary main object exists only for the choice: it runs the choose-printer topic
            // with no printer name, status, port or callback.
            MakeMainObject();
            theCQORTabDlg->RunTopic(IDD_QOR_MAIN, nullptr, nullptr, kTopicChoosePrinter, nullptr,
                                    nullptr, nullptr);
            result = theCQORTabDlg->ChoosePrinter(printerList);
        }
        // Both the resources and the object are released here. FreeResourceModule and
        // RetireMainObject defer the actual release while callDepth is nonzero.
        if (g_hQORResModule) {
            spy.OutputData("m_Instance !=NULL");
            FreeResourceModule();
        }
        if (theCQORTabDlg) {
            spy.OutputData("theCQORTabDlg != NULL");
            RetireMainObject();
        }
        return result;
    });
}

int EntryTerminateNow() {
    return RunExport("QORTerminateNow", [&] {
        CSpy spy;
        spy.OutputData("QORTerminateNow");
        // The object is retired first because the resource library is freed only when no main
        // object remains. In the reverse order, the release at call depth zero would keep the
        // library and reset the released flag.
        RetireMainObject();
        FreeResourceModule();
        return 1;
    });
}
