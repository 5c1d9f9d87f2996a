package android.view;

import splotchly.stub.Calls;

public class View {
    public boolean performHapticFeedback(int feedbackConstant) {
        Calls.add("View.performHapticFeedback(" + feedbackConstant + ")");
        return true;
    }
}
